/*
 * Passes the target's position, or the fixed point, to the receiver's arrival steering.
 */
#include "engine/steering/ArriveBehaviour.h"

#include "engine/steering/SteeringReceiver.h"

namespace engine {

glm::vec3 ArriveBehaviour::Acceleration(SteeringReceiver& steering, SteeringBody&) {
    return steering.Arrive(PointOf(target, targetPosition));
}

}  // namespace engine
