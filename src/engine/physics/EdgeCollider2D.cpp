#include "engine/physics/EdgeCollider2D.h"

#include <cmath>

#include "engine/physics/detail/ShapeSet.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

std::vector<glm::vec2> Checked(std::vector<glm::vec2> points) {
    const size_t given = points.size();
    std::erase_if(points, [](const glm::vec2& p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
    if (points.size() != given) {
        Log::Warning("EdgeCollider2D points that are not numbers were dropped");
    }
    if (points.size() < 2) {
        Log::Warning("EdgeCollider2D needs two points or more; it has " + std::to_string(points.size()) +
                     " and touches nothing");
    }
    return points;
}

}  // namespace

EdgeCollider2D::EdgeCollider2D(const EdgeColliderDef& def)
    : Collider2D(def.offset, def.isTrigger, def.material), points_(Checked(def.points)), loop_(def.loop) {}

void EdgeCollider2D::SetPoints(std::vector<glm::vec2> points) {
    points_ = Checked(std::move(points));
    ShapeChanged();
}

void EdgeCollider2D::AddShapes(physics2d::ShapeSet& shapes, const glm::vec2& scale) const {
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        shapes.AddSegment((points_[i] + Offset()) * scale, (points_[i + 1] + Offset()) * scale);
    }
    if (loop_ && points_.size() >= 3) {
        shapes.AddSegment((points_.back() + Offset()) * scale, (points_.front() + Offset()) * scale);
    }
}

}  // namespace engine
