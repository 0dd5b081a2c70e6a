#pragma once

#include "engine/steering/SteeringBehaviour.h"

namespace engine {

class SteeringBody;

// Gets between two moving bots, aiming where their midpoint will be.
class InterposeBehaviour : public SteeringBehaviour {
public:
    Ref<SteeringBody> target1;
    Ref<SteeringBody> target2;

protected:
    glm::vec3 Acceleration(SteeringReceiver& steering, SteeringBody& body) override;
};

}  // namespace engine
