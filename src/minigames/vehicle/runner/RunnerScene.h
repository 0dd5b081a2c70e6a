#pragma once

#include <string>

#include "minigames/common/MiniGame.h"

namespace minigames {

// A gravity-run scene on the course of data/maps/<mapFile>.
void BuildRunner(const std::string& mapFile);
WorldRect RunnerArena();

}  // namespace minigames
