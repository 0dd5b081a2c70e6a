/*
 * Works out how far along its points the object gets in one physics step and hands that position
 * to the body or the transform. SetPath replaces the points and decides whether there is anything
 * to walk; once the end is reached, FixedUpdate does nothing until the next SetPath.
 */
#include "engine/pathfinding/PathFollower.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

glm::vec2 PathFollower::Position() const {
    const glm::vec3 p = GetTransform().Position();
    return {p.x, p.y};
}

void PathFollower::SetPath(std::vector<glm::vec2> points) {
    path_ = std::move(points);
    reached_ = path_.empty() || glm::distance(Position(), path_.back()) <= reachDistance;
}

void PathFollower::ClearPath() {
    path_.clear();
    reached_ = true;
    Halt();
}

void PathFollower::Halt() {
    Rigidbody2D* body = GetComponent<Rigidbody2D>();
    // Only a dynamic body was given a velocity that would carry it on; the other kinds are moved
    // step by step.
    if (body != nullptr && body->Type() == BodyType::Dynamic && body->Enabled()) {
        body->SetVelocity({0.0f, 0.0f});
    }
}

void PathFollower::OnDisable() {
    Halt();
}

void PathFollower::FixedUpdate() {
    if (path_.empty() || reached_) {
        return;
    }
    const float step = Time::DeltaTime();
    const glm::vec2 start = Position();
    if (glm::distance(start, path_.back()) <= reachDistance) {
        reached_ = true;
        Halt();
        return;
    }
    // Spend this step's distance along the path, point after point.
    float budget = std::isfinite(maxSpeed) ? std::max(maxSpeed, 0.0f) * step : 0.0f;
    // A negative or non-finite maxSpeed leaves no budget, so the position stays at the start and a
    // dynamic body gets zero velocity.
    glm::vec2 at = start;
    size_t next = 0;
    while (budget > 0.0f && next < path_.size()) {
        const glm::vec2 d = path_[next] - at;
        const float length = glm::length(d);
        // At speed 2 and a step of 0.02 the budget is 0.04: a point 0.01 away uses 0.01, and the
        // other 0.03 goes towards the next point.
        if (length <= budget) {
            at = path_[next];
            budget -= length;
            ++next;
        } else {
            // The length is above a positive budget here, so it cannot be zero.
            at += d / length * budget;
            budget = 0.0f;
        }
    }
    // Points passed are dropped, but the last one stays so Reached can be told.
    path_.erase(path_.begin(), path_.begin() + static_cast<std::ptrdiff_t>(std::min(next, path_.size() - 1)));
    Rigidbody2D* body = GetComponent<Rigidbody2D>();
    if (body == nullptr || !body->Enabled()) {
        GetTransform().SetPosition({at.x, at.y, GetTransform().Position().z});
    } else if (body->Type() == BodyType::Dynamic) {
        // The velocity that covers this step's move in exactly one step; a zero step would divide
        // by zero.
        body->SetVelocity(step > 0.0f ? (at - start) / step : glm::vec2(0.0f));
    } else {
        body->MovePosition(at);
    }
}

}  // namespace engine
