#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Rigidbody2D;

namespace physics2d {
struct ColliderRecord;
struct ShapeSet;
class PhysicsWorld2D;
}  // namespace physics2d

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;  // 0 stops dead, 1 bounces back at full speed
};

// Base of the 2D collider shapes. A collider without a Rigidbody2D on its object or above it is a
// static shape of its own; one below a body belongs to that body and moves with it. Switched off
// (component or object), it leaves the world: its touching pairs and triggers report exit after the
// next physics step, or at once when it is destroyed.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);
    const glm::vec2& Offset() const { return offset_; }
    void SetOffset(const glm::vec2& offset);
    const PhysicsMaterial2D& Material() const { return material_; }
    void SetMaterial(const PhysicsMaterial2D& material);

    // The body this collider is a shape of; none for a collider that stands on its own.
    Rigidbody2D* AttachedRigidbody() const;
    // Whether the collider, as the physics world has it now, contains the point.
    bool OverlapPoint(const glm::vec2& worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider2D(const glm::vec2& offset, bool isTrigger, const PhysicsMaterial2D& material);

    // The outline in the collider's own frame, offset included, at the object's scale.
    virtual void AddShapes(physics2d::ShapeSet& shapes, const glm::vec2& scale) const = 0;
    // Rebuilds the shape in the world after a size change; touching pairs carry on.
    void ShapeChanged();

private:
    friend class physics2d::PhysicsWorld2D;

    glm::vec2 offset_;
    bool isTrigger_;
    PhysicsMaterial2D material_;
    std::unique_ptr<physics2d::ColliderRecord> record_;
};

}  // namespace engine
