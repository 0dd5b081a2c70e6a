#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider2D;

// A query hit. The pointer is good for the frame it was returned in; keep a Ref<Collider2D> for longer.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    glm::vec2 point{0.0f};     // where the ray (or the cast circle's surface) touches the collider
    glm::vec2 normal{0.0f};    // the collider's surface normal there, facing the caster
    float distance = 0.0f;     // along the cast, from its origin
    float fraction = 0.0f;     // distance over the cast's length
    glm::vec2 centroid{0.0f};  // the cast circle's centre at the hit (the point for a ray)

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
