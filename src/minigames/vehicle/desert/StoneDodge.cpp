/*
 * Turns the stone the sensor currently reports into a purely vertical push, or into zero when no
 * stone is seen or it lies beyond panicDistance.
 */
#include "minigames/vehicle/desert/StoneDodge.h"

#include "engine/core/GameObject.h"
#include "engine/steering/SteeringBody.h"
#include "shell/sensing/GameObjectSens.h"

namespace minigames {

glm::vec3 StoneDodge::Acceleration(engine::SteeringReceiver& steering, engine::SteeringBody& body) {
    (void)steering;
    engine::GameObject* stone = CheckTarget.IsValid() ? CheckTarget->Puck.Get() : nullptr;
    if (stone == nullptr) {
        return glm::vec3(0.0f);
    }
    const glm::vec2 offset = glm::vec2(body.Position()) - glm::vec2(stone->GetTransform().Position());
    if (glm::length(offset) > panicDistance) {
        return glm::vec3(0.0f);
    }
    // Level with the stone counts as above. A bot at y 1.0 facing a stone at 1.4 gets side -1.
    const float side = offset.y >= 0.0f ? 1.0f : -1.0f;
    return glm::vec3(0.0f, side * maxAcceleration, 0.0f);
}

}  // namespace minigames
