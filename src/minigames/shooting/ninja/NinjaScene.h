#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The dojo, and the star deck where the arms are light sabers and ships fire lasers.
void BuildNinjaScene();
void BuildNinjaScene2();

WorldRect NinjaGround();

}  // namespace minigames
