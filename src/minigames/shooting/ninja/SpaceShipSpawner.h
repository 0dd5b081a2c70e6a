#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"

namespace minigames {

// Sends a ship across the sky every 1.5-4 s, from a random one of its points (itself included).
class SpaceShipSpawner : public engine::Component {
public:
    std::vector<engine::Template> SpaceShipPrefab;
    std::vector<engine::ObjectRef> SpawnPoints;
    float SpawnTimer = 0.0f;
    float NeedTime = 0.0f;

    void Start() override;
    void Update() override;
};

}  // namespace minigames
