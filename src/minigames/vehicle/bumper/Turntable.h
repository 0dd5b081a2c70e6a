#pragma once

#include "engine/core/Component.h"

namespace minigames {

// The disc in the middle of the bumper arena that carries the ball launchers round, so balls
// leave in every direction over a round.
class Turntable : public engine::Component {
public:
    float DegreesPerSecond = 40.0f;

    void Update() override;
};

}  // namespace minigames
