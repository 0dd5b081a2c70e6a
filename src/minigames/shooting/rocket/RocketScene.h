#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The yard of crates, and the tomb where mummies sleep.
void BuildRocketScene();
void BuildRocketScene2();

WorldRect RocketGround();

}  // namespace minigames
