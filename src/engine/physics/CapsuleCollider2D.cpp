/*
 * Builds a capsule out of two circles and a box between them, along the chosen direction. The
 * setters store their value first and then call ShapeChanged; AddShapes works out the parts from
 * size, direction, offset and scale.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>

#include "engine/physics/detail/DefCheck.h"
#include "engine/physics/detail/ShapeSet.h"

namespace engine {

namespace {

glm::vec2 CheckedSize(const glm::vec2& size, const glm::vec2& fallback) {
    using physics2d::DefCheck;
    return {DefCheck::Size(size.x, fallback.x, 0.01f, "CapsuleCollider2D width"),
            DefCheck::Size(size.y, fallback.y, 0.01f, "CapsuleCollider2D height")};
}

}  // namespace

CapsuleCollider2D::CapsuleCollider2D(const CapsuleColliderDef& def)
    : Collider2D(def.offset, def.isTrigger, def.material),
      size_(CheckedSize(def.size, glm::vec2(0.5f, 1.0f))),
      direction_(def.direction) {}

void CapsuleCollider2D::SetSize(const glm::vec2& size) {
    size_ = CheckedSize(size, size_);
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection direction) {
    direction_ = direction;
    ShapeChanged();
}

void CapsuleCollider2D::AddShapes(physics2d::ShapeSet& shapes, const glm::vec2& scale) const {
    // Scaled before width and length are told apart, so under uneven scale the radius follows the
    // scaled width and the ends stay round.
    const glm::vec2 size = size_ * glm::abs(scale);
    const glm::vec2 center = Offset() * scale;
    // Work along the capsule's length as if it were vertical, then turn the result if it is not.
    const bool vertical = direction_ == CapsuleDirection::Vertical;
    const float width = vertical ? size.x : size.y;
    const float length = vertical ? size.y : size.x;
    const float radius = 0.5f * width;
    // For a vertical 0.5 by 1 capsule the radius is 0.25 and this is 0.25: circles 0.25 above and
    // below the centre, 1 long in all.
    const float halfStraight = 0.5f * length - radius;
    // No straight part worth a box is left, or the length is below the width: width 2 and length 1
    // give -0.5 here, and one circle of radius 1.
    if (halfStraight <= 0.005f) {
        shapes.AddCircle(center, 0.5f * std::max(width, length));
        return;
    }
    const glm::vec2 along = vertical ? glm::vec2(0.0f, 1.0f) : glm::vec2(1.0f, 0.0f);
    shapes.AddCircle(center + along * halfStraight, radius);
    shapes.AddCircle(center - along * halfStraight, radius);
    // Reaches from one circle's centre to the other's, as wide as they are.
    shapes.AddBox(center, vertical ? glm::vec2(radius, halfStraight) : glm::vec2(halfStraight, radius));
}

}  // namespace engine
