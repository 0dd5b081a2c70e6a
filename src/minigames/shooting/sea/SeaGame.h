#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The sea battle: its scenes, drawings and texts.
const MiniGame& SeaGame();

}  // namespace minigames
