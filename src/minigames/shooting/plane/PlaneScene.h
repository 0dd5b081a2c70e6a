#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The scene "PlaneGame": the sky over the sea, four planes and their bots, the target planes
// and balloons coming in from the right, and the round's displays.
void BuildPlaneScene();

// The sky the seats' planes fly in.
WorldRect PlaneSky();

}  // namespace minigames
