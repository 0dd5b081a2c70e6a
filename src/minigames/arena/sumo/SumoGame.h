#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The sumo round on its two maps: scenes, drawings and texts.
const MiniGame& SumoGame();

}  // namespace minigames
