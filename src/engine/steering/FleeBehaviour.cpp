/*
 * Accelerates at full strength directly away from a threat or a fixed point that is near enough.
 */
#include "engine/steering/FleeBehaviour.h"

#include "engine/steering/SteeringBody.h"

namespace engine {

void FleeBehaviour::CheckSceneData() {
    panicDistance = Checked(panicDistance, 3.5f, 0.0f, "FleeBehaviour panic distance");
    maxAcceleration = Checked(maxAcceleration, 10.0f, 0.0f, "FleeBehaviour max acceleration");
}

glm::vec3 FleeBehaviour::Acceleration(SteeringReceiver&, SteeringBody& body) {
    const glm::vec3 away = body.ConvertVector(body.Position() - PointOf(target, targetPosition));
    const float distance = glm::length(away);
    // At practically no distance there is no direction to run in, and dividing would give no
    // usable vector.
    if (distance > panicDistance || distance <= 1e-6f) {
        return glm::vec3(0.0f);
    }
    return away / distance * maxAcceleration;
}

}  // namespace engine
