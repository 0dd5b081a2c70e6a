/*
 * Sends out pooled target planes against a deadline kept in absolute time: once it has passed, one
 * spawn follows and a fresh random wait sets the next.
 */
#include "minigames/shooting/plane/PlaneGameSpawner.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "minigames/shooting/plane/PlaneTuning.h"
#include "shell/pools/ObjectPoller.h"

namespace minigames {

void PlaneGameSpawner::Update() {
    const double now = engine::Time::TimeSinceStartPrecise();
    // With no tags or no pool the deadline stays where it is, so the spawner tries again next
    // frame.
    if (now <= spawnTimer || Tags.empty() || !shell::ObjectPoller::Instance.IsValid()) {
        return;
    }
    const std::string& tag =
        Tags[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Tags.size())))];
    const glm::vec3 at = GetTransform().Position();
    shell::ObjectPoller::Instance->SpawnFromPool(
        tag, {at.x, engine::Random::Range(-spawnValues.y, spawnValues.y), at.z}, GetTransform().Rotation());
    spawnWait = engine::Random::Range(kPlane.spawnWaitMin, kPlane.spawnWaitMax);
    spawnTimer = now + spawnWait;
}

}  // namespace minigames
