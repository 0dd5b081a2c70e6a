#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Routine.h"

namespace minigames {

// Creates copies of `hazard` in endless waves: after startWait, hazardCount copies spawnWait apart
// on the vertical line through the spawner at world heights in [-spawnValues.y, spawnValues.y]
// (or all at the spawner itself with IsJungle), with the spawner's rotation; then waveWait, and
// again. Everything is scene data and nothing has a default.
class WaterSpawner : public engine::Component {
public:
    engine::Template hazard;
    glm::vec3 spawnValues{0.0f};
    int hazardCount = 0;
    float startWait = 0.0f;
    float spawnWait = 0.0f;
    float waveWait = 0.0f;
    bool IsJungle = false;

    void Start() override;

    engine::Routine SpawnWaves();
};

}  // namespace minigames
