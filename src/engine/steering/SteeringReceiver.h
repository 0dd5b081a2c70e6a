#pragma once

#include <glm/glm.hpp>

namespace engine {

class SteeringBody;

// The steering component of a bot: it turns the accelerations the units hand it into motion of
// the bot's SteeringBody. The game's own steering component implements this; units find it on
// their object. Vectors are 3D; on 2D bots z is 0.
class SteeringReceiver {
public:
    virtual ~SteeringReceiver() = default;

    // One integration step with this acceleration.
    virtual void Steer(const glm::vec3& linearAcceleration) = 0;
    // Turns the bot toward where it is going.
    virtual void LookWhereYoureGoing() = 0;
    // The acceleration that heads straight for the point at full strength.
    virtual glm::vec3 Seek(const glm::vec3& targetPosition) = 0;
    // The acceleration that reaches the point and stops there.
    virtual glm::vec3 Arrive(const glm::vec3& targetPosition) = 0;
    // The acceleration toward the point midway between where two others will be.
    virtual glm::vec3 Interpose(SteeringBody& target1, SteeringBody& target2) = 0;
};

}  // namespace engine
