/*
 * Gives access to the one shared description of this minigame.
 */
#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

const MiniGame& NinjaGame();

}  // namespace minigames
