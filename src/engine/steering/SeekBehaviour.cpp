/*
 * Seeks the target object's current position, or the fixed point when there is no object.
 */
#include "engine/steering/SeekBehaviour.h"

#include "engine/steering/SteeringReceiver.h"

namespace engine {

glm::vec3 SeekBehaviour::Acceleration(SteeringReceiver& steering, SteeringBody&) {
    return steering.Seek(PointOf(target, targetPosition));
}

}  // namespace engine
