#pragma once

#include "engine/steering/SteeringBehaviour.h"

namespace engine {

class SteeringBody;

// Seeks the point where the moving target will be, looking at most `maxPrediction` seconds ahead.
class PursueBehaviour : public SteeringBehaviour {
public:
    Ref<SteeringBody> target;
    float maxPrediction = 1.0f;

    // Where a target will be when a chaser at `from` moving at `speed` could get there.
    static glm::vec3 Predict(const SteeringBody& target, const glm::vec3& from, float speed,
                             float maxPrediction);

protected:
    glm::vec3 Acceleration(SteeringReceiver& steering, SteeringBody& body) override;
    void CheckSceneData() override;
};

}  // namespace engine
