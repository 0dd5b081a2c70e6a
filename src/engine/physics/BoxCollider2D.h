/*
 * Declares the 2D box collider and the plain struct of its starting values. The size is private,
 * so a change has to go through SetSize, which checks it and calls ShapeChanged.
 */
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

struct BoxColliderDef {
    glm::vec2 size{1.0f, 1.0f};
    glm::vec2 offset{0.0f};
    bool isTrigger = false;
    PhysicsMaterial2D material{};
};

// A rectangle centred on the offset, turned with its object.
class BoxCollider2D final : public Collider2D {
public:
    // Goes through the other constructor, so defaults are checked too.
    BoxCollider2D() : BoxCollider2D(BoxColliderDef{}) {}
    explicit BoxCollider2D(const BoxColliderDef& def);

    const glm::vec2& Size() const { return size_; }
    void SetSize(const glm::vec2& size);

protected:
    void AddShapes(physics2d::ShapeSet& shapes, const glm::vec2& scale) const override;

private:
    glm::vec2 size_;
};

}  // namespace engine
