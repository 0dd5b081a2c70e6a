/*
 * Keeps a list of free spawn points and moves points out of it as items are placed and back in as
 * they are handed back. Awake fills the list and schedules the first spawn; after that a
 * handed-back point schedules the next wave, while Update times the health drops separately. All
 * placing goes through SpawnAtRandomPoint, which tags the item with its point's name so that the
 * point can be found again.
 */
#include "minigames/common/SpawnPointSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "minigames/common/SpawnedItem.h"

namespace minigames {

namespace {

void CollectPoints(const engine::Transform& parent, std::vector<engine::ObjectRef>& points) {
    for (engine::Transform* child : parent.Children()) {
        points.emplace_back(&child->Owner());
        CollectPoints(*child, points);
    }
}

}  // namespace

SpawnPointSpawner::SpawnPointSpawner(const SpawnerRules& rules)
    : FirstSpawnPoints(rules.firstSpawnPoints), rules_(rules) {}

void SpawnPointSpawner::Awake() {
    Points.clear();
    if (engine::GameObject* root = SpawnPoints.Get()) {
        CollectPoints(root->GetTransform(), Points);
    }
    Invoke(&SpawnPointSpawner::FirstSpawn, rules_.firstSpawnDelay);
}

void SpawnPointSpawner::Update() {
    if (rules_.healthPeriod <= 0.0f) {
        return;
    }
    HealthTimer += engine::Time::DeltaTime();
    if (HealthTimer >= rules_.healthPeriod) {
        Invoke(&SpawnPointSpawner::AddHealth, rules_.healthDelay);
        // The drop itself comes healthDelay later, so a period of 30 s with a delay of 1 s gives
        // the first health at about 31 s.
        HealthTimer = 0.0f;
    }
}

engine::GameObject* SpawnPointSpawner::SpawnAtRandomPoint(const engine::Template& from, bool weapon) {
    // Points whose object has gone with the scene are dropped rather than spawned at.
    std::erase_if(Points, [](const engine::ObjectRef& point) { return !point.IsValid(); });
    if (Points.empty() || !from) {
        return nullptr;
    }
    // The upper bound is exclusive, so the index stays within the list, which is known here not to
    // be empty.
    const auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Points.size())));
    engine::GameObject& point = *Points[index];
    PointName = point.Name();
    engine::GameObject* item =
        engine::Instantiate(from, point.GetTransform().Position(), point.GetTransform().Rotation());
    Points.erase(Points.begin() + static_cast<std::ptrdiff_t>(index));
    if (weapon) {
        ++RocketCount;
    }
    // The item learns its point, its spawner and whether it was counted, which is what a matching
    // hand-back needs.
    if (auto* spawned = item->GetComponent<SpawnedItem>()) {
        spawned->PointName = PointName;
        spawned->Spawner = this;
        spawned->RaisedCount = weapon;
    }
    return item;
}

void SpawnPointSpawner::FirstSpawn() {
    // With fewer free points than asked for, the first spawn places what it can.
    for (int i = 0; i < FirstSpawnPoints && !Points.empty(); ++i) {
        SpawnAtRandomPoint(FirstTemplate(), CountsWeapons());
    }
}

void SpawnPointSpawner::SpawnWaves() {
    // The cap is tested before placing, so a cap of 0 allows one weapon item out and a cap of 2
    // allows three. A refused wave is not retried here; another has to be scheduled.
    if (Points.empty() || (CountsWeapons() && RocketCount > rules_.waveCap)) {
        return;
    }
    SpawnAtRandomPoint(WaveTemplate(), CountsWeapons());
}

void SpawnPointSpawner::Schedule(void (SpawnPointSpawner::*step)(), float low, float high) {
    if (low < 0.0f) {
        return;
    }
    // Equal ends give a fixed delay, and a high end below the low one is ignored.
    Invoke(step, high > low ? engine::Random::Range(low, high) : low);
}

void SpawnPointSpawner::PreSpawn() {
    Schedule(&SpawnPointSpawner::SpawnWaves, rules_.preSpawnLow, rules_.preSpawnHigh);
}

// AddName must hold the point's name before this runs. Points are matched by name alone, so names
// under the root need to be unique.
void SpawnPointSpawner::TakeBackPoint() {
    const bool alreadyFree = std::any_of(Points.begin(), Points.end(), [&](const engine::ObjectRef& point) {
        return point.IsValid() && point->Name() == AddName;
    });
    // Handing back a point twice must not list it twice, or two items could be placed on it.
    if (alreadyFree) {
        return;
    }
    // Taken points are no longer in the free list, so the hierarchy is walked again to find the
    // one with this name.
    std::vector<engine::ObjectRef> all;
    if (engine::GameObject* root = SpawnPoints.Get()) {
        CollectPoints(root->GetTransform(), all);
    }
    for (const engine::ObjectRef& point : all) {
        if (point->Name() == AddName) {
            Points.push_back(point);
        }
    }
}

void SpawnPointSpawner::AddPoint() {
    Schedule(rules_.addPointPreSpawn ? &SpawnPointSpawner::PreSpawn : &SpawnPointSpawner::SpawnWaves,
             rules_.addPointLow, rules_.addPointHigh);
    TakeBackPoint();
}

// For counted items only, as it lowers RocketCount. With a delay of 1 s and a PreSpawn of 7.5 to
// 12 s, the wave follows 8.5 to 13 s after the hand-back.
void SpawnPointSpawner::AddPointRocket() {
    Schedule(rules_.addPointRocketPreSpawn ? &SpawnPointSpawner::PreSpawn : &SpawnPointSpawner::SpawnWaves,
             rules_.addPointRocketDelay, rules_.addPointRocketDelay);
    --RocketCount;
    TakeBackPoint();
}

void SpawnPointSpawner::AddHealth() {
    for (int i = 0; i < HealthCount && !Points.empty(); ++i) {
        // Health takes up a point but is not counted, so it never holds back a wave through the
        // cap.
        SpawnAtRandomPoint(Health, false);
    }
}

}  // namespace minigames
