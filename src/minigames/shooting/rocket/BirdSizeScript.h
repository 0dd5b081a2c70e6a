#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace minigames {

// Pops its object into view: from nothing it grows a twentieth of the way to NeedSize each frame.
class BirdSizeScript : public engine::Component {
public:
    float NeedSize = 1.0f;
    glm::vec3 NewScale{1.0f};

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace minigames
