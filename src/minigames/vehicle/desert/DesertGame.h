#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The registration rows of the hot-potato round and of the snow round, which runs on the same
// controller and players.
const MiniGame& DesertGame();
const MiniGame& SnowGame();

}  // namespace minigames
