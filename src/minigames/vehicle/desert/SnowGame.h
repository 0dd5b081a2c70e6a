#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The registration row of the snow round.
const MiniGame& SnowGame();

}  // namespace minigames
