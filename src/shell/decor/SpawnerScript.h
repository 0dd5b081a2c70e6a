#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shell/pools/ObjectPoller.h"

namespace shell {

// Hands out one pooled object at its own place in its first frame, then again after each random
// pause of MinValue to MaxValue seconds of game time, until the scene ends.
class SpawnerScript : public engine::Component {
public:
    float MinValue = 1.0f;
    float MaxValue = 1.0f;
    std::string ObjectTag;

    void Start() override;
    void Update() override;

private:
    engine::Ref<ObjectPoller> objectPooler;
    float spawnWait = 0.0f;
    float spawnTimer = 0.0f;  // the game time of the next spawn
};

}  // namespace shell
