#pragma once

namespace minigames {

// The scene "KnightsGame": the jousting ground, four knights and their bots, the balloons and the
// round's displays.
void BuildKnightsScene();

}  // namespace minigames
