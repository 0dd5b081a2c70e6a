#include "engine/physics/PolygonCollider2D.h"

#include <cmath>

#include "engine/physics/detail/ShapeSet.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

std::vector<glm::vec2> Checked(std::vector<glm::vec2> points) {
    const size_t given = points.size();
    std::erase_if(points, [](const glm::vec2& p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
    if (points.size() != given) {
        Log::Warning("PolygonCollider2D points that are not numbers were dropped");
    }
    if (points.size() < 3) {
        Log::Warning("PolygonCollider2D needs three points or more; it has " + std::to_string(points.size()) +
                     " and touches nothing");
    }
    return points;
}

}  // namespace

PolygonCollider2D::PolygonCollider2D(const PolygonColliderDef& def)
    : Collider2D(def.offset, def.isTrigger, def.material), points_(Checked(def.points)) {}

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> points) {
    points_ = Checked(std::move(points));
    ShapeChanged();
}

void PolygonCollider2D::AddShapes(physics2d::ShapeSet& shapes, const glm::vec2& scale) const {
    if (points_.size() < 3) {
        return;
    }
    std::vector<glm::vec2> outline;
    outline.reserve(points_.size());
    for (const glm::vec2& p : points_) {
        outline.push_back((p + Offset()) * scale);
    }
    shapes.AddPolygon(std::move(outline));
}

}  // namespace engine
