#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The scene "WestGame": the dusty square with its cover and scenery, four gunslingers and their
// bots, the magazines on the screen and the round's displays.
void BuildWestScene();

// The ground inside the border.
WorldRect WestGround();

}  // namespace minigames
