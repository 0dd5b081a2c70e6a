#pragma once

#include "engine/core/Component.h"

namespace modes {

// The blast of an attack bonus (the bomb car, the air bombs, a rocket's burst): every pawn in
// reach is hit once, except the pawn whose name the blast carries, so the attacker is spared.
class BoardBlastArea : public engine::Component {
public:
    float Radius = 1.2f;

    void Start() override;
};

}  // namespace modes
