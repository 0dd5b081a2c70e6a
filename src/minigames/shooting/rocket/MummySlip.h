#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace minigames {

class MummyParentScript;

// The sleeping mummy's body: a rocket or a blast wakes its mummy, and a touch-sensitive crate
// that touches it breaks.
class MummySlip : public engine::Component {
public:
    engine::Ref<MummyParentScript> MummyParent;

    void ActivParent();
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace minigames
