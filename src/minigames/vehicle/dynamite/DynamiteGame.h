#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The registration row of the dynamite throw.
const MiniGame& DynamiteGame();

}  // namespace minigames
