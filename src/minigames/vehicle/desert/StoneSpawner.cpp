/*
 * Runs an endless coroutine that draws a heading, a height and a pause, launches one stone and
 * then waits out that pause.
 */
#include "minigames/vehicle/desert/StoneSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "minigames/vehicle/desert/SnowTuning.h"

namespace minigames {

void StoneSpawner::OnEnable() {
    // Each enable starts a new routine, so startWait applies again.
    StartCoroutine(SpawnWaves());
}

engine::Routine StoneSpawner::SpawnWaves() {
    co_await engine::WaitForSeconds(startWait);
    while (true) {
        RandomRotValue = engine::Random::Range(kSnow.turnLow, kSnow.turnHigh);
        const glm::vec3 own = GetTransform().Position();
        const glm::vec3 at{own.x, engine::Random::Range(MinSpawnPos, MaxSpawnPos), own.z};
        spawnWait = engine::Random::Range(MinValue, MaxValue);
        const glm::quat turn = GetTransform().Rotation();
        // Without a template the loop keeps its rhythm but launches nothing.
        if (Stone) {
            engine::Instantiate(Stone, at, engine::QuaternionFromEuler({turn.x, turn.y, RandomRotValue}));
        }
        co_await engine::WaitForSeconds(spawnWait);
    }
}

}  // namespace minigames
