#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The scene "SnowBallGame": the ice floe, its edge and the four players.
void BuildSnowBallScene();

// The ice inside the floe's edge.
WorldRect SnowBallIce();

}  // namespace minigames
