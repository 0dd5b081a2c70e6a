/*
 * Turns its object about z, scaling each step by the frame time so the speed holds at any frame
 * rate.
 */
#include "minigames/vehicle/runner/SawScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace minigames {

void SawScript::Update() {
    glm::vec3 angles = GetTransform().EulerAngles();
    angles.z += RotationSpeed * engine::Time::DeltaTime();
    GetTransform().SetEulerAngles(angles);
}

}  // namespace minigames
