#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace modes {

// A bot pawn's target sensor: every few physics steps it keeps the nearest other pawn in reach.
class BoardGameGameObjectSense : public engine::Component {
public:
    float checkRadius = 7.0f;
    int interval = 3;
    engine::ObjectRef Puck;

    void FixedUpdate() override;
};

}  // namespace modes
