/*
 * Chases a moving target by seeking a predicted point, and yields zero acceleration without a
 * target.
 */
#include "engine/steering/PursueBehaviour.h"

#include "engine/steering/SteeringBody.h"
#include "engine/steering/SteeringReceiver.h"

namespace engine {

void PursueBehaviour::CheckSceneData() {
    maxPrediction = Checked(maxPrediction, 1.0f, 0.0f, "PursueBehaviour max prediction");
}

glm::vec3 PursueBehaviour::Predict(const SteeringBody& target, const glm::vec3& from, float speed,
                                   float maxPrediction) {
    const float distance = glm::length(target.Position() - from);
    // The travel time is capped at maxPrediction. With distance 10 and a cap of 1, speed 5 fails
    // the test and gives 1, while speed 20 gives 0.5. A chaser at rest fails it too, so speed 0
    // never divides.
    const float ahead = speed > distance / maxPrediction ? distance / speed : maxPrediction;
    return target.Position() + target.Velocity() * ahead;
}

glm::vec3 PursueBehaviour::Acceleration(SteeringReceiver& steering, SteeringBody& body) {
    SteeringBody* chased = target.Get();
    if (chased == nullptr) {
        return glm::vec3(0.0f);
    }
    return steering.Seek(Predict(*chased, body.Position(), glm::length(body.Velocity()), maxPrediction));
}

}  // namespace engine
