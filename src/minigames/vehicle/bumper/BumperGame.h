#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// Bumper cars: survival with metal balls ("Bumpercar") and the light-ball variant ("Bumpercar2").
const MiniGame& BumperGame();

}  // namespace minigames
