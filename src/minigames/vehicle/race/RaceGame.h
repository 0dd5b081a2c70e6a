#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The car race on its eight tracks, "RaceMap1" ... "RaceMap8".
const MiniGame& RaceGame();

}  // namespace minigames
