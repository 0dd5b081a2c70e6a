/*
 * Chooses Rocket for first spawns and waves alike, and records it in Prefab.
 */
#include "minigames/common/AmmoSpawner.h"

namespace minigames {

engine::Template AmmoSpawner::FirstTemplate() {
    Prefab = Rocket;
    return Rocket;
}

engine::Template AmmoSpawner::WaveTemplate() {
    Prefab = Rocket;
    return Rocket;
}

}  // namespace minigames
