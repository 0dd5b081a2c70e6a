#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"

namespace modes {

// The air attack's plane: it flies straight over the chosen spot and drops up to six bombs
// while it is near it, then hands the turn back and leaves.
class BoardPlaneScript : public engine::Component {
public:
    static constexpr int kBombs = 6;
    static constexpr float kDropEvery = 0.15f;
    static constexpr float kDropReach = 8.0f;
    static constexpr float kAfterLastBomb = 2.0f;

    float ForcePower = 15.0f;  // units per second
    float LifeTime = 8.0f;
    glm::vec2 targetPos{0.0f};
    engine::ObjectRef Player;
    engine::Template BombPrefab;
    float BombSpawnTimer = 0.0f;
    int BombCount = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ReturnZoom();

private:
    bool done_ = false;
};

}  // namespace modes
