#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The hammer round: its scene, drawings and texts.
const MiniGame& HammerGame();

}  // namespace minigames
