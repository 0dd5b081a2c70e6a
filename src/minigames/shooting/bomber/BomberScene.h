#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The bomber floor: a grid of tiles, the hazard groups and the four seats' figures.
void BuildBomberScene();
WorldRect BomberGround();

}  // namespace minigames
