#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The graveyard: the four seats' figures, the hole spots and a few tombstones.
void BuildZombieScene();
WorldRect ZombieGround();

}  // namespace minigames
