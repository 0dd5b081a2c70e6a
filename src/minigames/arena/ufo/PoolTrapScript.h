#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"

namespace minigames {

// One floor trap: it lights up with its group and hurts from a moment later until it goes dark.
class PoolTrapScript : public engine::Component {
public:
    engine::Ref<engine::Animation> Anim;
    engine::Ref<engine::Collider2D> Col;  // the part that hurts, tagged "Finish"

    void TrapOn();
    void TrapOff();
    void ColliderOff();
    bool Hurts() const { return Col.IsValid() && Col->Enabled(); }

private:
    engine::Routine ColliderOn();
};

}  // namespace minigames
