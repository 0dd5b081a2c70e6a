#pragma once

#include <string>

#include "minigames/common/MiniGame.h"

namespace minigames {

// Builds the race on the track of `scene` ("RaceMap1" ... "RaceMap8").
void BuildRaceTrack(const std::string& scene);

WorldRect RaceArena();

}  // namespace minigames
