/*
 * Adds lightSpin times the frame time to the local z angle, so the speed does not depend on the
 * frame rate.
 */
#include "minigames/arena/ufo/UFOLightRotation.h"

#include "engine/core/Time.h"
#include "minigames/arena/ufo/UfoTuning.h"

namespace minigames {

void UFOLightRotation::Update() {
    const glm::vec3 angles = GetTransform().LocalEulerAngles();
    GetTransform().SetLocalEulerAngles(
        {angles.x, angles.y, angles.z + kUfo.lightSpin * engine::Time::DeltaTime()});
}

}  // namespace minigames
