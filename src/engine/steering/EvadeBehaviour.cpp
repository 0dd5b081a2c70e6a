/*
 * Predicts where the threat will be and accelerates away from that point, through the object's
 * FleeSteering if it has one and otherwise in a straight line at full strength. Without a threat
 * it asks for nothing.
 */
#include "engine/steering/EvadeBehaviour.h"

#include "engine/steering/FleeSteering.h"

#include "engine/steering/PursueBehaviour.h"
#include "engine/steering/SteeringBody.h"
#include "engine/steering/SteeringReceiver.h"

namespace engine {

void EvadeBehaviour::CheckSceneData() {
    maxPrediction = Checked(maxPrediction, 1.0f, 0.0f, "EvadeBehaviour max prediction");
    maxAcceleration = Checked(maxAcceleration, 10.0f, 0.0f, "EvadeBehaviour max acceleration");
}

glm::vec3 EvadeBehaviour::Acceleration(SteeringReceiver&, SteeringBody& body) {
    SteeringBody* threat = target.Get();
    if (threat == nullptr) {
        return glm::vec3(0.0f);
    }
    const glm::vec3 danger =
        PursueBehaviour::Predict(*threat, body.Position(), glm::length(body.Velocity()), maxPrediction);
    if (auto* flee = GetComponent<FleeSteering>()) {
        return flee->GetSteering(danger);
    }
    const glm::vec3 away = body.ConvertVector(body.Position() - danger);
    const float distance = glm::length(away);
    // On the predicted point itself there is no direction to flee in, so the division is skipped.
    return distance > 1e-6f ? away / distance * maxAcceleration : glm::vec3(0.0f);
}

}  // namespace engine
