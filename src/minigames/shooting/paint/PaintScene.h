#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The paint range: four guns on the firing line, targets sliding on three lanes, crates between.
void BuildPaintScene();
WorldRect PaintGround();

}  // namespace minigames
