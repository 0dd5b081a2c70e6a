/*
 * Collects its points once at the start, then counts time until a drawn wait is over, sends one
 * random ship from one random point and draws the next wait.
 */
#include "minigames/shooting/ninja/SpaceShipSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "minigames/shooting/ninja/NinjaTuning.h"

namespace minigames {

namespace {

// Adds the object itself, then each child with its whole subtree, so points at any depth are
// found.
void Gather(engine::Transform& from, std::vector<engine::ObjectRef>& points) {
    points.emplace_back(&from.Owner());
    for (engine::Transform* child : from.Children()) {
        Gather(*child, points);
    }
}

}  // namespace

void SpaceShipSpawner::Start() {
    SpawnPoints.clear();
    Gather(GetTransform(), SpawnPoints);
    NeedTime = engine::Random::Range(kNinja.shipEveryLow, kNinja.shipEveryHigh);
}

void SpaceShipSpawner::Update() {
    SpawnTimer += engine::Time::DeltaTime();
    // With either list empty the timer still runs on, and neither random index below is drawn from
    // nothing.
    if (SpawnTimer < NeedTime || SpaceShipPrefab.empty() || SpawnPoints.empty()) {
        return;
    }
    SpawnTimer = 0.0f;
    NeedTime = engine::Random::Range(kNinja.shipEveryLow, kNinja.shipEveryHigh);
    const engine::Template& ship = SpaceShipPrefab[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(SpaceShipPrefab.size())))];
    const engine::ObjectRef& point =
        SpawnPoints[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(SpawnPoints.size())))];
    // The wait has already been drawn anew, so a point that is gone costs this turn.
    if (point.IsValid()) {
        engine::Instantiate(ship, point->GetTransform().Position(), point->GetTransform().Rotation());
    }
}

}  // namespace minigames
