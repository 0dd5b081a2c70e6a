/*
 * Keeps a checked outline in local space and hands a scaled copy to the shape set on request; a
 * new outline must be stored before ShapeChanged is called.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/detail/DefCheck.h"
#include "engine/physics/detail/ShapeSet.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D(const PolygonColliderDef& def)
    : Collider2D(def.offset, def.isTrigger, def.material),
      points_(physics2d::DefCheck::Points(def.points, 3, "PolygonCollider2D")) {}

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> points) {
    points_ = physics2d::DefCheck::Points(std::move(points), 3, "PolygonCollider2D");
    ShapeChanged();
}

void PolygonCollider2D::AddShapes(physics2d::ShapeSet& shapes, const glm::vec2& scale) const {
    if (points_.size() < 3) {
        return;
    }
    std::vector<glm::vec2> outline;
    outline.reserve(points_.size());
    for (const glm::vec2& p : points_) {
        // The offset is scaled along with the point: (1, 0) with offset (1, 0) and scale (2, 2)
        // lands at (4, 0).
        outline.push_back((p + Offset()) * scale);
    }
    shapes.AddPolygon(std::move(outline));
}

}  // namespace engine
