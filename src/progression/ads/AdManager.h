#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace progression {

// The advertising service. The intro scene holds it switched off and switches it on after the
// player's consent (or at once on later starts); from its first run it survives every scene.
class AdManager : public engine::Component {
public:
    static engine::Ref<AdManager> Instance;

    int PlayerAge = 0;
    bool IsTest = false;
    std::string RewardName;
    bool IsReady = false;
    bool IsConnection = false;

    void Start() override;
};

}  // namespace progression
