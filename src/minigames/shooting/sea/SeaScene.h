#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The scene "SeaBattle": the bay with the quay of the four sling cannons and their bots, the
// ships sailing past and the round's displays.
void BuildSeaBattleScene();

// The water and quay both sea battles are played on.
WorldRect SeaArena();

}  // namespace minigames
