#pragma once

#include <cstddef>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Rigidbody3D;

namespace physics3d {
class PhysicsWorld3D;
}  // namespace physics3d

struct PhysicsMaterial3D {
    float friction = 0.4f;
    float bounciness = 0.0f;
};

// Base of the 3D collider shapes. Like the 2D ones: a collider below a Rigidbody3D belongs to that
// body, one without a body stands still; switched off, its pairs report exit after the next step,
// or at once when it is destroyed.
class Collider3D : public Component {
public:
    enum class Kind { Sphere, Box };

    ~Collider3D() override;

    Kind Shape() const { return kind_; }
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger) { isTrigger_ = isTrigger; }
    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    const PhysicsMaterial3D& Material() const { return material_; }
    void SetMaterial(const PhysicsMaterial3D& material);
    Rigidbody3D* AttachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider3D(Kind kind, const glm::vec3& center, bool isTrigger, const PhysicsMaterial3D& material);

    // Sphere: the radius in x; box: the full size.
    glm::vec3 extent_{0.5f};

private:
    friend class physics3d::PhysicsWorld3D;

    Kind kind_;
    glm::vec3 center_;
    bool isTrigger_;
    PhysicsMaterial3D material_;
    uint32_t serial_;
    physics3d::PhysicsWorld3D* world_ = nullptr;
    size_t listIndex_ = 0;
};

}  // namespace engine
