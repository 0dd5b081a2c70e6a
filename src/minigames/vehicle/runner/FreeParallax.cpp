/*
 * Scales each frame's step by the frame time, so a layer covers Speed units per second at whatever
 * frame rate.
 */
#include "minigames/vehicle/runner/FreeParallax.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace minigames {

void FreeParallax::Update() {
    GetTransform().SetPosition(GetTransform().Position() +
                               GetTransform().Right() * Speed * engine::Time::DeltaTime());
}

}  // namespace minigames
