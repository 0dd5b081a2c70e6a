#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace minigames {

// Drifts its object along its own up axis (or, as a hazard, against its own right axis) at Speed
// units per second, whatever the round is doing, and removes it LifeTime seconds after its start
// unless its owner reuses it (IsPool). Other games rely on every field: a creator may set Speed
// right after creating the object, and IsHazard, IsPool and LifeTime before it starts.
class WaterMover : public engine::Component {
public:
    bool IsPool = false;
    bool IsHazard = false;
    float Speed = 0.0f;
    float LifeTime = 35.0f;

    void Start() override;
    void Update() override;

    engine::Routine RemoveObject();
};

}  // namespace minigames
