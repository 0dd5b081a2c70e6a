/*
 * Keeps a list of free spawn points and a chain of delayed calls that fills them with pooled
 * mushrooms. OnEnable starts the chain, FirstSpawn hands over to SpawnWaves, and SpawnWaves
 * schedules itself again. A point leaves the free list when it is used and returns through
 * AddPoint, which finds it by name, so AddName must be set before that call.
 */
#include "minigames/arena/hammer/MashroomSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "minigames/arena/hammer/HammerTuning.h"
#include "minigames/arena/hammer/MushroomScript.h"
#include "shell/pools/ObjectPoller.h"

namespace minigames {

void MashroomSpawner::OnEnable() {
    // Switching the component on again must not start a second chain or refill the list while
    // mushrooms still stand.
    if (started_) {
        return;
    }
    started_ = true;
    if (!Pool.IsValid()) {
        Pool = shell::ObjectPoller::Instance;
    }
    Points = SpawnPosition;
    Invoke(&MashroomSpawner::FirstSpawn, kHammer.firstSpawnDelay);
}

void MashroomSpawner::SpawnAtRandomPoint(const char* pool) {
    const int index = engine::Random::Range(0, static_cast<int>(Points.size()));
    engine::GameObject* point = Points[static_cast<size_t>(index)].Get();
    Points.erase(Points.begin() + index);
    if (point == nullptr || !Pool.IsValid()) {
        return;
    }
    PointName = point->Name();
    engine::GameObject* mushroom =
        Pool->SpawnFromPool(pool, point->GetTransform().Position(), point->GetTransform().Rotation());
    if (mushroom != nullptr) {
        if (auto* script = mushroom->GetComponent<MushroomScript>()) {
            // The mushroom carries its point's name so that it can give the point back later.
            script->PointName = PointName;
        }
    }
}

void MashroomSpawner::FirstSpawn() {
    if (!Points.empty()) {
        SpawnAtRandomPoint(kPlainPool);
    }
    Invoke(&MashroomSpawner::SpawnWaves, engine::Random::Range(kHammer.firstWaveMin, kHammer.firstWaveMax));
}

void MashroomSpawner::SpawnWaves() {
    if (!Points.empty()) {
        const int draw = engine::Random::Range(1, 101);
        // The draw's upper bound is exclusive: 69 still gives a plain mushroom, 70 a gold one.
        SpawnAtRandomPoint(draw >= kHammer.goldFromDraw ? kGoldPool : kPlainPool);
    }
    Invoke(&MashroomSpawner::SpawnWaves, engine::Random::Range(kHammer.waveMin, kHammer.waveMax));
}

void MashroomSpawner::AddPoint() {
    const auto named = [this](const engine::ObjectRef& point) {
        return point.IsValid() && point->Name() == AddName;
    };
    // A second copy in the free list would let two mushrooms stand on one point.
    if (std::any_of(Points.begin(), Points.end(), named)) {
        return;
    }
    for (const engine::ObjectRef& point : SpawnPosition) {
        if (named(point)) {
            Points.push_back(point);
        }
    }
}

}  // namespace minigames
