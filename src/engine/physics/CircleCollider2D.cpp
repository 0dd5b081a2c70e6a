/*
 * Holds a circle's radius, checked on construction and on each change, and hands the base class
 * one scaled circle when it asks for shapes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/DefCheck.h"
#include "engine/physics/detail/ShapeSet.h"

namespace engine {

namespace {

float CheckedRadius(float radius, float fallback) {
    return physics2d::DefCheck::Size(radius, fallback, 0.01f, "CircleCollider2D radius");
}

}  // namespace

CircleCollider2D::CircleCollider2D(const CircleColliderDef& def)
    : Collider2D(def.offset, def.isTrigger, def.material), radius_(CheckedRadius(def.radius, 0.5f)) {}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = CheckedRadius(radius, radius_);
    ShapeChanged();
}

// abs keeps the radius positive on a mirrored object: radius 0.5 at scale (-2, 1) gives 1.0, while
// the offset keeps its sign and flips over.
void CircleCollider2D::AddShapes(physics2d::ShapeSet& shapes, const glm::vec2& scale) const {
    shapes.AddCircle(Offset() * scale, radius_ * std::max(std::abs(scale.x), std::abs(scale.y)));
}

}  // namespace engine
