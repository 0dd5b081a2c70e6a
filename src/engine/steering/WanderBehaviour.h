#pragma once

#include <functional>

#include "engine/steering/SteeringBehaviour.h"
#include "engine/steering/WanderTarget.h"

namespace engine {

// Roams at random: seeks a spot that drifts about a circle held ahead of the bot.
class WanderBehaviour : public SteeringBehaviour {
public:
    float wanderRadius = 1.2f;
    float wanderDistance = 2.0f;
    float wanderJitter = 40.0f;  // per second
    // Uniform values in [0, 1]. By default a generator seeded from the object's name; the game
    // hands in its seeded random source here.
    std::function<float()> random;

protected:
    glm::vec3 Acceleration(SteeringReceiver& steering, SteeringBody& body) override;
    void CheckSceneData() override;

private:
    WanderTarget wander_;
};

}  // namespace engine
