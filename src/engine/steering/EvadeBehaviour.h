#pragma once

#include "engine/steering/SteeringBehaviour.h"

namespace engine {

class SteeringBody;

// Flees from where the moving threat will be, looking at most `maxPrediction` seconds ahead; the
// bot's own FleeSteering decides how, when it has one.
class EvadeBehaviour : public SteeringBehaviour {
public:
    Ref<SteeringBody> target;
    float maxPrediction = 1.0f;
    float maxAcceleration = 10.0f;  // used without a FleeSteering

protected:
    glm::vec3 Acceleration(SteeringReceiver& steering, SteeringBody& body) override;
    void CheckSceneData() override;
};

}  // namespace engine
