/*
 * Makes hazards in endless waves from one coroutine that Start sets going. Each hazard gets its
 * own template, speed, size and height, and a random pause follows it. PlaneSize and spawnWait are
 * overwritten for each one, so values set on them beforehand have no effect.
 */
#include "minigames/shooting/plane/HazardSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "minigames/common/WaterMover.h"
#include "minigames/shooting/plane/PlaneTuning.h"

namespace minigames {

void HazardSpawner::Start() {
    StartCoroutine(SpawnWaves());
}

engine::Routine HazardSpawner::SpawnWaves() {
    co_await engine::WaitForSeconds(startWait);
    for (;;) {
        // With no templates the wave is skipped, but the wait below still runs, so the endless
        // loop keeps yielding.
        for (int i = 0; i < hazardCount && !hazard.empty(); ++i) {
            const engine::Template& made =
                hazard[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(hazard.size())))];
            const float speed = engine::Random::Range(kPlane.speedMin, kPlane.speedMax);
            PlaneSize = engine::Random::Range(kPlane.sizeMin, kPlane.sizeMax);
            const glm::vec3 at = GetTransform().Position();
            // Only the height is random, and it is measured from zero, not from the spawner: a
            // spawnValues.y of 3 gives -3 to 3.
            engine::GameObject* object =
                engine::Instantiate(made, {at.x, engine::Random::Range(-spawnValues.y, spawnValues.y), at.z},
                                    GetTransform().Rotation());
            if (auto* mover = object->GetComponent<WaterMover>()) {
                mover->Speed = speed;
            }
            object->GetTransform().SetLocalScale(glm::vec3(PlaneSize));
            spawnWait = engine::Random::Range(kPlane.spawnWaitMin, kPlane.spawnWaitMax);
            // This also follows the last hazard of a wave, so the pause between waves is spawnWait
            // plus waveWait.
            co_await engine::WaitForSeconds(spawnWait);
        }
        co_await engine::WaitForSeconds(waveWait);
    }
}

}  // namespace minigames
