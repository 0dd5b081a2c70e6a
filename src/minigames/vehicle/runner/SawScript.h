#pragma once

#include "engine/core/Component.h"

namespace minigames {

// A spinning saw of the gravity run: it turns about the screen axis at RotationSpeed degrees a
// second.
class SawScript : public engine::Component {
public:
    float RotationSpeed = 240.0f;

    void Update() override;
};

}  // namespace minigames
