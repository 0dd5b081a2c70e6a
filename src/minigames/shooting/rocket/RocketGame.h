/*
 * Gives access to the one shared description of the Rockets minigame.
 */
#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

const MiniGame& RocketGame();

}  // namespace minigames
