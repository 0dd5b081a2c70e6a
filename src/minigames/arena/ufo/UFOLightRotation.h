#pragma once

#include "engine/core/Component.h"

namespace minigames {

// The UFO's light, spinning counter-clockwise.
class UFOLightRotation : public engine::Component {
public:
    void Update() override;
};

}  // namespace minigames
