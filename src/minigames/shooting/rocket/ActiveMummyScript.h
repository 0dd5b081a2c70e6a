#pragma once

#include "engine/core/Component.h"

namespace minigames {

// The spinning mummy's body: while IsSpin it hurts every figure it sweeps over (as a rocket
// does) and breaks the touch-sensitive crates in its way.
class ActiveMummyScript : public engine::Component {
public:
    bool IsSpin = true;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace minigames
