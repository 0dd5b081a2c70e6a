/*
 * Runs an endless coroutine from Start that picks a position, makes a copy and waits, with an
 * extra pause between waves.
 */
#include "minigames/common/WaterSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"

namespace minigames {

void WaterSpawner::Start() {
    StartCoroutine(SpawnWaves());
}

engine::Routine WaterSpawner::SpawnWaves() {
    co_await engine::WaitForSeconds(startWait);
    for (;;) {
        for (int i = 0; i < hazardCount; ++i) {
            const glm::vec3 at = GetTransform().Position();
            const glm::vec3 position =
                IsJungle ? at : glm::vec3(at.x, engine::Random::Range(-spawnValues.y, spawnValues.y), at.z);
            if (hazard) {
                engine::Instantiate(hazard, position, GetTransform().Rotation());
            }
            // Follows the last copy too: with spawnWait 2 and waveWait 5, the next wave begins 7 s
            // after it.
            co_await engine::WaitForSeconds(spawnWait);
        }
        co_await engine::WaitForSeconds(waveWait);
    }
}

}  // namespace minigames
