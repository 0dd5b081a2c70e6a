#pragma once

#include <string>

#include "minigames/common/MiniGame.h"
#include "minigames/vehicle/tanks/TankMap.h"

namespace minigames {

// The tank arenas: one builder per mode, each reading the scene's map file.
void BuildTankBattle(const std::string& scene);
void BuildTankDeathmatch(const std::string& scene);
void BuildTankFlag(const std::string& scene);
WorldRect TankArena();

}  // namespace minigames
