#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Objects.h"

namespace modes {

// A bomb from the plane: it shrinks as it falls and bursts 1.4 s after it left the plane.
class DropBombScript : public engine::Component {
public:
    glm::vec3 NewScale{0.0f};
    float elapsed = 0.0f;
    bool transition = true;
    engine::Template ExplosionPrefab;

    void Update() override;
};

}  // namespace modes
