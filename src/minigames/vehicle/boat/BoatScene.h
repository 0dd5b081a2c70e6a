#pragma once

#include <string>

#include "minigames/common/MiniGame.h"

namespace minigames {

// Builds the boat race on the course of `scene` ("BoatGame", "BoatGame2").
void BuildBoatRace(const std::string& scene);

WorldRect BoatArena();

}  // namespace minigames
