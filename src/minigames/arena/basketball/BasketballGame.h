#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// Basketball on two courts: its scenes, drawings and texts.
const MiniGame& BasketballGame();

}  // namespace minigames
