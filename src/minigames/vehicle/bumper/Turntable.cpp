/*
 * Turns its object about z by DegreesPerSecond scaled with the frame time: at 40, a full circle
 * takes 9 seconds.
 */
#include "minigames/vehicle/bumper/Turntable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace minigames {

void Turntable::Update() {
    glm::vec3 angles = GetTransform().EulerAngles();
    angles.z += DegreesPerSecond * engine::Time::DeltaTime();
    GetTransform().SetEulerAngles(angles);
}

}  // namespace minigames
