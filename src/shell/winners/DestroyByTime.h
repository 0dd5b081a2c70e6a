#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace shell {

// Ends a short-lived object LifeTime seconds after each time it is switched on: a pooled one is
// switched off (so its pool can hand it out again), any other destroyed. Switched off early, the
// wait is dropped.
class DestroyByTime : public engine::Component {
public:
    bool IsPool = false;
    float LifeTime = 0.0f;

    void OnEnable() override;

private:
    engine::Routine LiveOut();
};

}  // namespace shell
