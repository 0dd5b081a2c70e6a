#pragma once

#include <functional>
#include <vector>

#include "engine/steering/SteeringBehaviour.h"
#include "engine/steering/WanderTarget.h"

namespace engine {

// Moves with the other flocking bots around it: keeps apart from the nearest (separation), matches
// their heading (alignment) and holds to their middle (cohesion), each by its weight. With nobody
// around it wanders, unless told not to.
class FlockingBehaviour : public SteeringBehaviour {
public:
    float neighbourRadius = 3.0f;   // others nearer than this are the flock
    float separationRadius = 1.0f;  // others nearer than this are pushed away from
    float separationWeight = 2.0f;
    float alignmentWeight = 1.0f;
    float cohesionWeight = 1.0f;
    float maxAcceleration = 10.0f;
    bool wanderWhenAlone = true;
    float wanderRadius = 1.2f;
    float wanderDistance = 2.0f;
    float wanderJitter = 40.0f;
    std::function<float()> random;  // as WanderBehaviour's

    ~FlockingBehaviour() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    glm::vec3 Acceleration(SteeringReceiver& steering, SteeringBody& body) override;
    void CheckSceneData() override;

private:
    static std::vector<FlockingBehaviour*>& Flock();

    WanderTarget wander_;
};

}  // namespace engine
