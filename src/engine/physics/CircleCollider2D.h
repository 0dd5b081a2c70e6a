#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

struct CircleColliderDef {
    float radius = 0.5f;
    glm::vec2 offset{0.0f};
    bool isTrigger = false;
    PhysicsMaterial2D material{};
};

// A circle; under an uneven scale it takes the larger of the two factors.
class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() : CircleCollider2D(CircleColliderDef{}) {}
    explicit CircleCollider2D(const CircleColliderDef& def);

    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void AddShapes(physics2d::ShapeSet& shapes, const glm::vec2& scale) const override;

private:
    float radius_;
};

}  // namespace engine
