#pragma once

#include <vector>

#include "minigames/common/MiniGame.h"

namespace app {

// Every mini-game that is built, one row each; the scene list gives their scenes a build index.
const std::vector<const minigames::MiniGame*>& BuiltGames();

}  // namespace app
