#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace minigames {

class PlaneGameController;

// A pooled bullet, tagged with the team that fired it. It flies straight along its right axis.
// On a target plane it scores (+1 on another colour, -1 on its own) and does damage; a seat's
// plane or a balloon stops it; anything else it passes.
class PlaneBooletScript : public engine::Component {
public:
    float ForcePower = 0.0f;
    engine::Ref<PlaneGameController> Controller;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace minigames
