/*
 * Keeps a checked list of points and turns it into separate segments whenever the base class asks
 * for shapes.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/detail/DefCheck.h"
#include "engine/physics/detail/ShapeSet.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D(const EdgeColliderDef& def)
    : Collider2D(def.offset, def.isTrigger, def.material),
      points_(physics2d::DefCheck::Points(def.points, 2, "EdgeCollider2D")),
      loop_(def.loop) {}

void EdgeCollider2D::SetPoints(std::vector<glm::vec2> points) {
    points_ = physics2d::DefCheck::Points(std::move(points), 2, "EdgeCollider2D");
    ShapeChanged();
}

// The offset is added before scaling, so it scales too. Four points give three segments, or four
// with loop. Writing i + 1 < size avoids the unsigned wrap of size - 1 on an empty list.
void EdgeCollider2D::AddShapes(physics2d::ShapeSet& shapes, const glm::vec2& scale) const {
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        shapes.AddSegment((points_[i] + Offset()) * scale, (points_[i + 1] + Offset()) * scale);
    }
    if (loop_ && points_.size() >= 3) {
        shapes.AddSegment((points_.back() + Offset()) * scale, (points_.front() + Offset()) * scale);
    }
}

}  // namespace engine
