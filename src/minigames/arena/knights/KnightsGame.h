#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The knights joust: its scene, drawings and texts.
const MiniGame& KnightsGame();

}  // namespace minigames
