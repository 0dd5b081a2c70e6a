#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The scene "KnightsGame": the jousting ground, four knights and their bots, the balloons and the
// round's displays.
void BuildKnightsScene();

// The ground inside the fence.
WorldRect KnightsGround();

}  // namespace minigames
