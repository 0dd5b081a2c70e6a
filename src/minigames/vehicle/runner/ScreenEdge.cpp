/*
 * Moves its body in the physics step to stay Behind units left of the camera; without either, it
 * stays put.
 */
#include "minigames/vehicle/runner/ScreenEdge.h"

#include "engine/core/GameObject.h"

namespace minigames {

void ScreenEdge::Start() {
    rb = GetComponent<engine::Rigidbody2D>();
}

void ScreenEdge::FixedUpdate() {
    if (!Camera.IsValid() || !rb.IsValid()) {
        return;
    }
    rb->MovePosition({Camera->GetTransform().Position().x - Behind, 0.0f});
}

}  // namespace minigames
