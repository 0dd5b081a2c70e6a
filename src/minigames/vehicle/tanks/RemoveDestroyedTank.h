#pragma once

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Routine.h"

namespace minigames {

// A burning wreck: it lies 4 to 6.5 s, then goes up in smoke.
class RemoveDestroyedTank : public engine::Component {
public:
    float LifeTime = 5.0f;
    engine::Template SmokePrefab;

    void Start() override;

private:
    engine::Routine Remove();
};

}  // namespace minigames
