#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

struct EdgeColliderDef {
    std::vector<glm::vec2> points;  // a chain of segments, solid from both sides
    bool loop = false;              // join the last point back to the first
    glm::vec2 offset{0.0f};
    bool isTrigger = false;
    PhysicsMaterial2D material{};
};

// A line of connected segments with no inside: walls, floors and arena rims.
class EdgeCollider2D final : public Collider2D {
public:
    EdgeCollider2D() : EdgeCollider2D(EdgeColliderDef{}) {}
    explicit EdgeCollider2D(const EdgeColliderDef& def);

    const std::vector<glm::vec2>& Points() const { return points_; }
    void SetPoints(std::vector<glm::vec2> points);
    bool Loop() const { return loop_; }

protected:
    void AddShapes(physics2d::ShapeSet& shapes, const glm::vec2& scale) const override;

private:
    std::vector<glm::vec2> points_;
    bool loop_;
};

}  // namespace engine
