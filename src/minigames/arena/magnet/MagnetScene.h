#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The scene "MagnetGame".
void BuildMagnetScene();

// The walled floor; no figure leaves it.
WorldRect MagnetFloor();

}  // namespace minigames
