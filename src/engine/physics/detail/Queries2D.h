#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/RaycastHit2D.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace engine::physics2d {

class PhysicsWorld2D;

// The queries behind Physics2D, on the broad-phase tree of the scene's world.
class Queries2D {
public:
    explicit Queries2D(const PhysicsWorld2D& world) : world_(world) {}

    std::vector<Collider2D*> Overlap(const b2Shape& shape, const b2Transform& pose, const glm::vec2& center,
                                     uint32_t layerMask) const;
    std::vector<Collider2D*> OverlapPoint(const glm::vec2& point, uint32_t layerMask) const;
    // Every hit along the ray, nearest first; with `nearestOnly` the ray is cut short at each hit, so
    // the first entry is the same but hits well beyond it are left out.
    std::vector<RaycastHit2D> Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                      uint32_t layerMask, bool nearestOnly = false) const;
    // The first entry of the list above, found without making the list.
    RaycastHit2D RaycastNearest(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                uint32_t layerMask) const;
    std::vector<RaycastHit2D> CircleCast(const glm::vec2& origin, float radius, const glm::vec2& direction,
                                         float distance, uint32_t layerMask) const;

private:
    const PhysicsWorld2D& world_;
};

}  // namespace engine::physics2d
