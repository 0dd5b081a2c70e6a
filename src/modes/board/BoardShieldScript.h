#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace modes {

// The shield bubble round a pawn: each time it is switched on it grows in from nothing.
class BoardShieldScript : public engine::Component {
public:
    glm::vec3 MyScale{1.0f};
    glm::vec3 NewScale{0.0f};
    float elapsed = 0.0f;
    bool transition = false;

    void OnEnable() override;
    void Update() override;
};

}  // namespace modes
