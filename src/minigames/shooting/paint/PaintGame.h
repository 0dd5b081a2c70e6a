#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The paint round: its scene, drawings and texts.
const MiniGame& PaintGame();

}  // namespace minigames
