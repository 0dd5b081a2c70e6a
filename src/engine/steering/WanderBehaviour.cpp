/*
 * Seeks a randomly drifting point that WanderTarget works out anew each physics step from the
 * checked scene data and the random source.
 */
#include "engine/steering/WanderBehaviour.h"
#include "engine/core/Services.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/steering/SteeringRandom.h"
#include "engine/steering/SteeringReceiver.h"

namespace engine {

void WanderBehaviour::CheckSceneData() {
    wanderRadius = Checked(wanderRadius, 1.2f, 0.0f, "WanderBehaviour radius");
    wanderDistance = Checked(wanderDistance, 2.0f, 0.0f, "WanderBehaviour distance");
    wanderJitter = Checked(wanderJitter, 40.0f, 0.0f, "WanderBehaviour jitter");
    // A source set before the check is kept. The default depends on name and run seed alone, so
    // units on objects of the same name draw the same sequence.
    if (!random) {
        random = SteeringRandom::FromName(GetGameObject().Name(), 1 + Random::Source().Seed());
    }
}

glm::vec3 WanderBehaviour::Acceleration(SteeringReceiver& steering, SteeringBody& body) {
    return steering.Seek(
        wander_.Next(body, Time::DeltaTime(), wanderRadius, wanderDistance, wanderJitter, random));
}

}  // namespace engine
