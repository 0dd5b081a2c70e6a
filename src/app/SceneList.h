#pragma once

#include "engine/core/SceneRegistry.h"

namespace app {

// Registers every scene of the game under its build index and name, in build order.
void RegisterScenes(engine::SceneRegistry& scenes);

}  // namespace app
