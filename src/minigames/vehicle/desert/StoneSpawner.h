#pragma once

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Routine.h"

namespace minigames {

// Launches stones while its object is on: first after startWait, then after a pause drawn from
// [MinValue, MaxValue] each time, from its own x at a height drawn from [MinSpawnPos, MaxSpawnPos],
// each turned 166-192 degrees so that it heads roughly against the spawner's right axis.
class StoneSpawner : public engine::Component {
public:
    engine::Template Stone;
    float startWait = 0.0f;
    float MinValue = 1.0f;
    float MaxValue = 2.0f;
    float MinSpawnPos = 0.0f;
    float MaxSpawnPos = 0.0f;
    float spawnWait = 0.0f;
    float RandomRotValue = 0.0f;

    void OnEnable() override;

private:
    engine::Routine SpawnWaves();
};

}  // namespace minigames
