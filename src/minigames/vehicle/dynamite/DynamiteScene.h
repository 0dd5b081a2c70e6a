#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The scene "DesertGame2": the dynamite throw around the campfire.
void BuildDynamiteScene();

// The canyon floor; no figure leaves it.
WorldRect DynamiteGround();

}  // namespace minigames
