/*
 * Awake pairs the two lists by index and hands each pair to PlaceCopyAt.
 */
#include "shell/decor/SpawnParticles.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "shell/decor/MapConstructor.h"

namespace shell {

void SpawnParticles::Awake() {
    const size_t pairs = std::min(Spawnpoints.size(), Prefabs.size());
    if (Spawnpoints.size() != Prefabs.size()) {
        engine::Log::Warning("SpawnParticles on " + Name() + " has " + std::to_string(Spawnpoints.size()) +
                             " points and " + std::to_string(Prefabs.size()) + " templates; only the first " +
                             std::to_string(pairs) + " pairs are made.");
    }
    // With 5 points and 3 templates, pairs is 3 and the points at 3 and 4 stay empty. A null point
    // is skipped without shifting the later pairs.
    for (size_t i = 0; i < pairs; ++i) {
        if (engine::GameObject* point = Spawnpoints[i].Get()) {
            PlaceCopyAt(Prefabs[i], *point);
        }
    }
}

}  // namespace shell
