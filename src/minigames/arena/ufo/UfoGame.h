#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The UFO arena: its scene, drawings and texts.
const MiniGame& UfoGame();

}  // namespace minigames
