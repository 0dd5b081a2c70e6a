#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace minigames {

// The deadly edge just left of the screen: it keeps pace with the camera, so a runner held up
// behind a block and left behind by the scrolling falls out of the race.
class ScreenEdge : public engine::Component {
public:
    engine::ObjectRef Camera;
    float Behind = 10.5f;  // how far left of the camera's middle

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Rigidbody2D> rb;
};

}  // namespace minigames
