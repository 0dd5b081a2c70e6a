#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The registration row of the hot-potato round.
const MiniGame& DesertGame();

}  // namespace minigames
