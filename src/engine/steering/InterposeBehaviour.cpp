/*
 * Gets the acceleration toward the meeting point of two targets from the steering component, and
 * yields zero as soon as either target is missing.
 */
#include "engine/steering/InterposeBehaviour.h"

#include "engine/steering/SteeringBody.h"
#include "engine/steering/SteeringReceiver.h"

namespace engine {

glm::vec3 InterposeBehaviour::Acceleration(SteeringReceiver& steering, SteeringBody&) {
    SteeringBody* first = target1.Get();
    SteeringBody* second = target2.Get();
    if (first == nullptr || second == nullptr) {
        return glm::vec3(0.0f);
    }
    return steering.Interpose(*first, *second);
}

}  // namespace engine
