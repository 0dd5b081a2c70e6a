#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace minigames {

// Sends target planes from the pools named in Tags across the sky, from the spawner's line at a
// random height within +-spawnValues.y, one every 0.3-1.5 s, from the scene's first frame on.
class PlaneGameSpawner : public engine::Component {
public:
    std::vector<std::string> Tags;
    glm::vec3 spawnValues{0.0f};
    float spawnWait = 0.0f;
    double spawnTimer = 0.0;

    void Update() override;
};

}  // namespace minigames
