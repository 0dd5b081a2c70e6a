/*
 * Start takes the shared pool from ObjectPoller::Instance, and Update draws from it whenever game
 * time has passed spawnTimer.
 */
#include "shell/decor/SpawnerScript.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"

namespace shell {

void SpawnerScript::Start() {
    objectPooler = ObjectPoller::Instance;
    ENGINE_ASSERT(objectPooler.IsValid(),
                  "SpawnerScript on " + Name() + " needs an ObjectPoller in the scene");
}

void SpawnerScript::Update() {
    const float now = engine::Time::TimeSinceStart();
    if (!(spawnTimer < now) || !objectPooler.IsValid()) {
        return;
    }
    spawnWait = engine::Random::Range(MinValue, MaxValue);
    const engine::Transform& at = GetTransform();
    objectPooler->SpawnFromPool(ObjectTag, at.Position(), at.Rotation());
    // Counted from now rather than from the old deadline, so a long frame gives one spawn, not a
    // burst: at 10.2 with a wait of 1.5, the next comes after 11.7.
    spawnTimer = now + spawnWait;
}

}  // namespace shell
