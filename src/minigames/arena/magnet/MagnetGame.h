#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The magnet round: its scene, drawings and texts.
const MiniGame& MagnetGame();

}  // namespace minigames
