/*
 * Steers a bot by the other enabled bots of its kind, found through one static list that each
 * joins when enabled and leaves when disabled or destroyed. Each call walks the list, sums the
 * pushes, velocities and positions of those in range, and turns the sums into three weighted
 * accelerations, capped once more together. The list has no lock, so all of this belongs on one
 * thread.
 */
#include "engine/steering/FlockingBehaviour.h"
#include "engine/core/Services.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/steering/SteeringBody.h"
#include "engine/steering/SteeringRandom.h"
#include "engine/steering/SteeringReceiver.h"

namespace engine {

namespace {

// Shortens but never lengthens, keeping the direction: (3, 4, 0) capped at 2.5 becomes (1.5, 2,
// 0).
glm::vec3 Capped(const glm::vec3& vector, float most) {
    const float length = glm::length(vector);
    return length > most ? vector / length * most : vector;
}

// How quickly alignment wants the heading matched.
constexpr float kAlignTime = 0.1f;

}  // namespace

// Holds plain pointers without owning them, so a member must be erased before its memory goes.
std::vector<FlockingBehaviour*>& FlockingBehaviour::Flock() {
    static std::vector<FlockingBehaviour*> flock;
    return flock;
}

FlockingBehaviour::~FlockingBehaviour() {
    std::erase(Flock(), this);  // in case it went without being switched off
}

void FlockingBehaviour::OnEnable() {
    Flock().push_back(this);
}

void FlockingBehaviour::OnDisable() {
    std::erase(Flock(), this);
}

void FlockingBehaviour::CheckSceneData() {
    neighbourRadius = Checked(neighbourRadius, 3.0f, 0.0f, "FlockingBehaviour neighbour radius");
    separationRadius = Checked(separationRadius, 1.0f, 0.0f, "FlockingBehaviour separation radius");
    maxAcceleration = Checked(maxAcceleration, 10.0f, 0.0f, "FlockingBehaviour max acceleration");
    wanderRadius = Checked(wanderRadius, 1.2f, 0.0f, "FlockingBehaviour wander radius");
    wanderDistance = Checked(wanderDistance, 2.0f, 0.0f, "FlockingBehaviour wander distance");
    wanderJitter = Checked(wanderJitter, 40.0f, 0.0f, "FlockingBehaviour wander jitter");
    // A source set beforehand is kept; otherwise one is made from the object's name and the shared
    // seed.
    if (!random) {
        random = SteeringRandom::FromName(GetGameObject().Name(), 2 + Random::Source().Seed());
    }
}

glm::vec3 FlockingBehaviour::Acceleration(SteeringReceiver& steering, SteeringBody& body) {
    const glm::vec3 own = body.Position();
    glm::vec3 apart(0.0f);
    glm::vec3 headings(0.0f);
    glm::vec3 middle(0.0f);
    int neighbours = 0;
    for (FlockingBehaviour* other : Flock()) {
        SteeringBody* otherBody = other == this ? nullptr : other->Body();
        if (otherBody == nullptr) {
            continue;
        }
        const glm::vec3 otherPosition = otherBody->Position();
        const glm::vec3 away = body.ConvertVector(own - otherPosition);
        const float distance = glm::length(away);
        if (distance > neighbourRadius) {
            continue;
        }
        ++neighbours;
        headings += otherBody->Velocity();
        middle += otherPosition;
        // With radius 1 and full strength 10, a neighbour 0.25 away pushes with 7.5. One at the
        // same spot gives no direction and no push, but still counts as a neighbour.
        if (distance < separationRadius && distance > 1e-6f) {
            // The closer, the harder the push, up to full strength when touching.
            apart += away / distance * (maxAcceleration * (separationRadius - distance) / separationRadius);
        }
    }
    if (neighbours == 0) {
        if (!wanderWhenAlone) {
            return glm::vec3(0.0f);
        }
        return steering.Seek(
            wander_.Next(body, Time::DeltaTime(), wanderRadius, wanderDistance, wanderJitter, random));
    }
    const float count = static_cast<float>(neighbours);
    const glm::vec3 separation = Capped(apart, maxAcceleration);
    // Dividing by 0.1 s turns a velocity difference of 0.5 into an acceleration of 5; with the
    // default cap, differences above 1 get no more than 10.
    const glm::vec3 alignment =
        Capped(body.ConvertVector(headings / count - body.Velocity()) / kAlignTime, maxAcceleration);
    // The pull to the middle grows with the distance from it, so the flock settles rather than piles up.
    const glm::vec3 toMiddle = body.ConvertVector(middle / count - own);
    // With radius 3 and the middle 1.5 away, the pull is half of what Seek gives.
    const glm::vec3 cohesion =
        steering.Seek(middle / count) * std::min(1.0f, glm::length(toMiddle) / neighbourRadius);
    return Capped(separationWeight * separation + alignmentWeight * alignment + cohesionWeight * cohesion,
                  maxAcceleration);
}

}  // namespace engine
