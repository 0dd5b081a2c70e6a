#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

struct PolygonColliderDef {
    std::vector<glm::vec2> points;  // the outline, either winding; it may be concave
    glm::vec2 offset{0.0f};
    bool isTrigger = false;
    PhysicsMaterial2D material{};
};

// A closed outline. Concave outlines, and convex ones of more than eight corners, are cut into
// convex chunks; the chunks still report as one collider.
class PolygonCollider2D final : public Collider2D {
public:
    PolygonCollider2D() : PolygonCollider2D(PolygonColliderDef{}) {}
    explicit PolygonCollider2D(const PolygonColliderDef& def);

    const std::vector<glm::vec2>& Points() const { return points_; }
    void SetPoints(std::vector<glm::vec2> points);

protected:
    void AddShapes(physics2d::ShapeSet& shapes, const glm::vec2& scale) const override;

private:
    std::vector<glm::vec2> points_;
};

}  // namespace engine
