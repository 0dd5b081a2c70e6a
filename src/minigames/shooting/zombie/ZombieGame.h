#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The zombie round: its scene, drawings and texts.
const MiniGame& ZombieGame();

}  // namespace minigames
