#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The gravity run on four courses: "SampleScene", "RunMap2", "RunMap3", "RunMap4".
const MiniGame& RunnerGame();

}  // namespace minigames
