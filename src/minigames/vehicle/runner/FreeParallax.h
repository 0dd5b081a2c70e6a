#pragma once

#include "engine/core/Component.h"

namespace minigames {

// A backdrop layer of the gravity run: it slides along its right axis at Speed (set by the
// controller while the camera scrolls), so farther layers, being faster, seem to move less.
class FreeParallax : public engine::Component {
public:
    float Speed = 0.0f;

    void Update() override;
};

}  // namespace minigames
