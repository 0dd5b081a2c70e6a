/*
 * Steers and pushes a bot along the waypoints in nodes, with curnode as its current target.
 * FixedUpdate() calls the four driving steps in order, and Update() calls Recover() once the stuck
 * timer runs out. Sensors() passes its finding to Applysteer() through avoiding, so just one of
 * them turns the car in a step. With an empty path nothing steers, but Drive() still pushes
 * straight ahead.
 */
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "minigames/vehicle/race/RaceCar.h"
#include "minigames/vehicle/race/RaceTuning.h"

// The bot's driving: the waypoint path, the feeler rays and the way back when stuck.
namespace minigames {

namespace {

glm::quat Heading(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

glm::vec2 Turned(glm::vec2 v, float degrees) {
    const float r = glm::radians(degrees);
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

}  // namespace

// The direction to the current waypoint, 90 for one straight above. It indexes nodes unchecked, so
// callers first make sure the path is not empty.
float RaceCar::Bearing() const {
    const glm::vec2 at(GetTransform().Position());
    const glm::vec2 to = nodes[static_cast<size_t>(curnode)] - at;
    return glm::degrees(std::atan2(to.y, to.x));
}

void RaceCar::Sensors() {
    avoiding = false;
    avoidWeight_ = 0.0f;
    if (nodes.empty()) {
        return;
    }
    const glm::vec2 forward = Forward();
    const glm::vec2 origin = glm::vec2(GetTransform().Position()) + forward * kRace.sensorAhead;
    for (float side : {kRace.sensorAngle, -kRace.sensorAngle}) {
        const engine::RaycastHit2D hit =
            engine::Physics2D::Raycast(origin, Turned(forward, side), kRace.sensorLength, layerMask);
        // Other things the ray meets are ignored; each ray that finds a barrier adds its weight,
        // so two hits count double.
        if (hit && hit.collider->GetGameObject().CompareTag("Wheels")) {
            avoiding = true;
            avoidWeight_ += kRace.avoidWeight;
        }
    }
    if (avoiding) {
        const float step = engine::Time::FixedDeltaTime();
        GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(), Heading(avoidWeight_ * Bearing()),
                                              std::min(1.0f, step * kRace.avoidTurnRate)));
    }
}

void RaceCar::Applysteer() {
    if (!IsSMove) {
        // Sensors() may have turned the car even before the start, and this puts the heading back.
        GetTransform().SetRotation(LastRotation);
        return;
    }
    if (!avoiding && !nodes.empty()) {
        const float step = engine::Time::FixedDeltaTime();
        const glm::quat from = GetTransform().Rotation();
        glm::quat to = Heading(Bearing());
        if (glm::dot(from, to) < 0.0f) {
            to = -to;
        }
        // Capped at 1 so that a long step lands on the target heading instead of swinging past it.
        const float share = std::min(1.0f, step * kRace.turnRate);
        GetTransform().SetRotation(glm::normalize(from * (1.0f - share) + to * share));
    }
    // Stored after an avoiding turn as well, so a stopped bot keeps the heading it really had.
    LastRotation = GetTransform().Rotation();
}

void RaceCar::Drive() {
    if (!IsSMove) {
        if (IsGo && Anim.IsValid()) {
            Anim->Stop();
        }
        IsGo = false;
        return;
    }
    if (MoveSpeed <= kRace.pushBelow && rb.IsValid()) {
        rb->AddForce(Forward() * speed);
        if (Anim.IsValid()) {
            Anim->Play("RaceCarAnimation");
        }
        IsGo = true;
    }
}

void RaceCar::CheckWaypointDistance() {
    if (nodes.empty()) {
        return;
    }
    const glm::vec2 at(GetTransform().Position());
    if (glm::distance(at, nodes[static_cast<size_t>(curnode)]) < kRace.nodeRadius) {
        // The path is closed: with 12 waypoints, 11 is followed by 0.
        curnode = (curnode + 1) % static_cast<int>(nodes.size());
    }
}

void RaceCar::Recover() {
    Restarttimer = 0.0f;
    if (nodes.empty()) {
        return;
    }
    // Back along the closed path: before the first waypoint comes the last.
    const int count = static_cast<int>(nodes.size());
    // The remainder of a negative number is negative in C++, so count is added and the remainder
    // taken again. Three steps back from waypoint 1 of 10 gives -2, then 8.
    curnode = ((curnode - kRace.stuckStepBack) % count + count) % count;
    // Only the position is set here; Applysteer() turns the car to the new waypoint over the
    // following steps.
    GetTransform().SetPosition(glm::vec3(nodes[static_cast<size_t>(curnode)], 0.0f));
    PlayWhiteAnim();
}

}  // namespace minigames
