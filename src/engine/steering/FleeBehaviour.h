#pragma once

#include "engine/steering/SteeringBehaviour.h"

namespace engine {

// Runs straight away from the threat at full acceleration while it is within the panic distance.
class FleeBehaviour : public SteeringBehaviour {
public:
    ObjectRef target;                // the threat, while it exists
    glm::vec3 targetPosition{0.0f};  // otherwise this point
    float panicDistance = 3.5f;
    float maxAcceleration = 10.0f;

protected:
    glm::vec3 Acceleration(SteeringReceiver& steering, SteeringBody& body) override;
    void CheckSceneData() override;
};

}  // namespace engine
