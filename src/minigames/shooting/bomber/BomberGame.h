#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The bomber round: its scene, drawings and texts.
const MiniGame& BomberGame();

}  // namespace minigames
