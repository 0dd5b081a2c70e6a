/*
 * Combines two movements each frame: a person's axis shifts the transform directly, scaled by
 * frame time, while a steady force drives the body along its right axis.
 */
#include "minigames/vehicle/desert/Stoneplayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

namespace minigames {

void Stoneplayer::Start() {
    Size();
}

void Stoneplayer::Update() {
    if (Anim.IsValid()) {
        Anim->Play("StoneAnimation");
    }
    // A bot's stone skips the steering and just follows its push.
    if (!IsAIPlayer) {
        const float steer = engine::Input::GetAxis(VertivcalAxys);
        GetTransform().Translate(glm::vec3(0.0f, steer * MoveSpeed * engine::Time::DeltaTime(), 0.0f));
    }
    if (rb.IsValid()) {
        rb->AddForce(glm::vec2(GetTransform().Right()) * ForcePower);
    }
    Shrink();
}

}  // namespace minigames
