#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// Soccer on two pitches: its scenes, drawings and texts.
const MiniGame& SoccerGame();

}  // namespace minigames
