#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The plane game: its scene, drawings and texts.
const MiniGame& PlaneGame();

}  // namespace minigames
