#pragma once

#include "engine/steering/SteeringBehaviour.h"

namespace engine {

// Heads for the target, slowing down to stop on it.
class ArriveBehaviour : public SteeringBehaviour {
public:
    ObjectRef target;                // followed while it exists
    glm::vec3 targetPosition{0.0f};  // otherwise this point

protected:
    glm::vec3 Acceleration(SteeringReceiver& steering, SteeringBody& body) override;
};

}  // namespace engine
