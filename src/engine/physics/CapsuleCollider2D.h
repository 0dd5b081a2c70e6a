#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection { Vertical, Horizontal };

struct CapsuleColliderDef {
    glm::vec2 size{0.5f, 1.0f};  // the whole capsule, round ends included
    CapsuleDirection direction = CapsuleDirection::Vertical;
    glm::vec2 offset{0.0f};
    bool isTrigger = false;
    PhysicsMaterial2D material{};
};

// A rectangle with round ends along its direction; one too short for its width is a circle.
class CapsuleCollider2D final : public Collider2D {
public:
    CapsuleCollider2D() : CapsuleCollider2D(CapsuleColliderDef{}) {}
    explicit CapsuleCollider2D(const CapsuleColliderDef& def);

    const glm::vec2& Size() const { return size_; }
    void SetSize(const glm::vec2& size);
    CapsuleDirection Direction() const { return direction_; }
    void SetDirection(CapsuleDirection direction);

protected:
    void AddShapes(physics2d::ShapeSet& shapes, const glm::vec2& scale) const override;

private:
    glm::vec2 size_;
    CapsuleDirection direction_;
};

}  // namespace engine
