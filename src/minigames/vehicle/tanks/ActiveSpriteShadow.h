#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace minigames {

// A drop shadow under a moving sprite: a dark copy of its outline that stays at the same offset
// on screen however the caster turns, as if the sun stood still.
class ActiveSpriteShadow : public engine::Component {
public:
    std::string sprite;  // the caster's outline
    glm::vec2 offset{-0.1f, -0.1f};
    int sortingOrder = 0;
    int interval = 2;
    engine::ObjectRef Shadow;

    void Start() override;
    void LateUpdate() override;

private:
    void Place();
};

}  // namespace minigames
