#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The boat race on its two courses, "BoatGame" and "BoatGame2".
const MiniGame& BoatGame();

}  // namespace minigames
