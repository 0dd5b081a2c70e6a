#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace minigames {

class BasketballPlayer;

// The second court's point layers: one layer of zones counts at a time. Every 8-10 s all layers
// go dark, every player's next throw drops to 0, and 0.15 s later a random layer lights up.
class PointLayerActivator : public engine::Component {
public:
    std::vector<engine::ObjectRef> PointLayer;  // layer k + 1 at index k
    float ChangeTimer = 0.0f;
    float NeedTimer = 2.0f;
    std::vector<engine::Ref<BasketballPlayer>> PlayerScript;
    engine::Ref<engine::Animation> Anim;
    std::vector<engine::ObjectRef> AnimObjects;
    bool IsFirstChange = false;

    void FixedUpdate() override;
    void ActivateNewLayer();
};

}  // namespace minigames
