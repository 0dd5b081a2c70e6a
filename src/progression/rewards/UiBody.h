#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace progression {

// A little falling body for pieces thrown across a screen (coins, llama pieces): it moves its
// rect by its velocity under gravity, spins, fades out at the end of its life and goes.
class UiBody : public engine::Component {
public:
    glm::vec2 velocity{0.0f};
    float gravity = 2600.0f;  // canvas units per second squared
    float spin = 0.0f;        // degrees per second
    float lifeTime = 1.6f;

    // An impulse along the object's own up direction.
    void PushUp(float strength);

    void Update() override;

private:
    float age_ = 0.0f;
};

}  // namespace progression
