/*
 * Keeps a box's checked size and adds it to a ShapeSet under the object's scale. A size change
 * ends in ShapeChanged.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/detail/DefCheck.h"
#include "engine/physics/detail/ShapeSet.h"

namespace engine {

namespace {

glm::vec2 CheckedSize(const glm::vec2& size, const glm::vec2& fallback) {
    using physics2d::DefCheck;
    return {DefCheck::Size(size.x, fallback.x, 0.01f, "BoxCollider2D width"),
            DefCheck::Size(size.y, fallback.y, 0.01f, "BoxCollider2D height")};
}

}  // namespace

BoxCollider2D::BoxCollider2D(const BoxColliderDef& def)
    : Collider2D(def.offset, def.isTrigger, def.material), size_(CheckedSize(def.size, glm::vec2(1.0f))) {}

void BoxCollider2D::SetSize(const glm::vec2& size) {
    size_ = CheckedSize(size, size_);
    ShapeChanged();
}

void BoxCollider2D::AddShapes(physics2d::ShapeSet& shapes, const glm::vec2& scale) const {
    // Half sizes must stay positive under a mirroring scale, but the offset flips: scale -2, width
    // 1 and offset 1 give half width 1 at x = -2.
    shapes.AddBox(Offset() * scale, 0.5f * size_ * glm::abs(scale));
}

}  // namespace engine
