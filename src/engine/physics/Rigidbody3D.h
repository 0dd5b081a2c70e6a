#pragma once

#include <cstddef>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

namespace physics3d {
class PhysicsWorld3D;
}  // namespace physics3d

enum class ForceMode3D { Force, Impulse, VelocityChange };

struct Rigidbody3DDef {
    float mass = 1.0f;
    float drag = 0.0f;
    bool useGravity = true;
    bool isKinematic = false;  // moved only by its velocity and by game code; nothing pushes it
    glm::vec3 velocity{0.0f};
};

// A body of the small 3D module: it moves its object by velocity, falls under gravity, is pushed by
// forces and by what it collides with. It does not turn: the module has no rotational motion.
// Writing the object's position teleports it.
class Rigidbody3D final : public Component {
public:
    Rigidbody3D() : Rigidbody3D(Rigidbody3DDef{}) {}
    explicit Rigidbody3D(const Rigidbody3DDef& def);
    ~Rigidbody3D() override;

    float Mass() const { return mass_; }
    void SetMass(float mass);
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity) { useGravity_ = useGravity; }
    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool isKinematic) { isKinematic_ = isKinematic; }

    const glm::vec3& Velocity() const { return velocity_; }
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    // Force and Impulse go through the mass; VelocityChange does not.
    void AddForce(const glm::vec3& force, ForceMode3D mode = ForceMode3D::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics3d::PhysicsWorld3D;

    float mass_;
    float drag_;
    bool useGravity_;
    bool isKinematic_;
    glm::vec3 velocity_;
    glm::vec3 force_{0.0f};  // gathered until the next step
    physics3d::PhysicsWorld3D* world_ = nullptr;
    size_t listIndex_ = 0;
};

}  // namespace engine
