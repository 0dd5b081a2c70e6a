#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The scene "PoolGame".
void BuildPoolScene();

// The walled arena; no UFO leaves it.
WorldRect PoolArena();

}  // namespace minigames
