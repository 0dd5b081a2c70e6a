#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The western duel: its scene, drawings and texts.
const MiniGame& WestGame();

}  // namespace minigames
