#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The two bumper scenes on the one arena: "Bumpercar" (metal balls, lives) and "Bumpercar2"
// (light balls, points).
void BuildBumperCar();
void BuildBumperLight();
WorldRect BumperArena();

}  // namespace minigames
