#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The three tank modes: last standing on fourteen maps, deathmatch and capture the flag on six.
const MiniGame& TankBattleGame();
const MiniGame& TankDeathmatchGame();
const MiniGame& TankFlagGame();

}  // namespace minigames
