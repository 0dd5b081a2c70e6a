#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The scene "HammerGame": the fenced meadow with its mushroom spots and the four players.
void BuildHammerScene();

// The walkable meadow inside the fence.
WorldRect HammerGround();

}  // namespace minigames
