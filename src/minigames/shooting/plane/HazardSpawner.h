#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Routine.h"

namespace minigames {

// Sends waves of hazardCount copies of a random hazard template across from the spawner's line,
// each at a random speed and size, spawnWait apart, waveWait between waves, after startWait.
class HazardSpawner : public engine::Component {
public:
    std::vector<engine::Template> hazard;
    int hazardCount = 0;
    glm::vec3 spawnValues{0.0f};
    float startWait = 0.0f;
    float waveWait = 0.0f;
    float spawnWait = 0.0f;
    float PlaneSize = 0.0f;

    void Start() override;

private:
    engine::Routine SpawnWaves();
};

}  // namespace minigames
