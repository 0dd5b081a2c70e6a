#pragma once

#include "engine/core/Component.h"

namespace minigames {

// Marks a zombie's object as one; it has no state and does nothing.
class ZombieScript : public engine::Component {};

}  // namespace minigames
