#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The snowball round: its scene, drawings and texts.
const MiniGame& SnowBallGame();

}  // namespace minigames
