/*
 * Holds the state of a 3D body, while the world it is registered with does the moving. Enabling
 * adds the body to that world, and disabling or destroying takes it out. Between steps, setters
 * and AddForce change the velocity or gather force for the world to use; the position is not
 * stored here but lives in the transform.
 */
#include "engine/physics/Rigidbody3D.h"

#include <cmath>

#include "engine/physics/detail/DefCheck.h"
#include "engine/physics/detail/PhysicsWorld3D.h"
#include "engine/platform/Assert.h"
#include "engine/platform/Log.h"

namespace engine {

using physics2d::DefCheck;

namespace {

void RequireFinite(const glm::vec3& value, const char* what) {
    ENGINE_ASSERT(std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z), what);
}

}  // namespace

Rigidbody3D::Rigidbody3D(const Rigidbody3DDef& def)
    : mass_(DefCheck::Size(def.mass, 1.0f, 1e-6f, "Rigidbody3D mass")),
      drag_(DefCheck::NonNegative(def.drag, 0.0f, "Rigidbody3D drag")),
      useGravity_(def.useGravity),
      isKinematic_(def.isKinematic),
      velocity_(DefCheck::Finite(def.velocity, "Rigidbody3D velocity")) {}

Rigidbody3D::~Rigidbody3D() {
    if (world_ != nullptr) {
        world_->RemoveBody(*this);
    }
}

void Rigidbody3D::SetMass(float mass) {
    // The present mass goes into the check where the constructor passes 1.0.
    mass_ = DefCheck::Size(mass, mass_, 1e-6f, "Rigidbody3D mass");
}

void Rigidbody3D::SetDrag(float drag) {
    drag_ = DefCheck::NonNegative(drag, drag_, "Rigidbody3D drag");
}

void Rigidbody3D::SetVelocity(const glm::vec3& velocity) {
    RequireFinite(velocity, "Rigidbody3D velocity set to a value that is not a number");
    velocity_ = velocity;
}

glm::vec3 Rigidbody3D::Position() const {
    return GetTransform().Position();
}

void Rigidbody3D::SetPosition(const glm::vec3& position) {
    RequireFinite(position, "Rigidbody3D position set to a value that is not a number");
    GetTransform().SetPosition(position);
}

void Rigidbody3D::AddForce(const glm::vec3& force, ForceMode3D mode) {
    RequireFinite(force, "Rigidbody3D force that is not a number");
    // A kinematic body ignores all three modes, though the value is still checked first.
    if (isKinematic_) {
        return;
    }
    switch (mode) {
        case ForceMode3D::Force:
            force_ += force;
            break;
        case ForceMode3D::Impulse:
            // Takes effect at once, unlike a gathered force: impulse 10 on mass 2 adds 5 to the
            // velocity, where VelocityChange would add the full 10.
            velocity_ += force / mass_;
            break;
        case ForceMode3D::VelocityChange:
            velocity_ += force;
            break;
    }
}

void Rigidbody3D::OnEnable() {
    physics3d::PhysicsWorld3D::Get().AddBody(*this);
}

void Rigidbody3D::OnDisable() {
    // A null world means the body is not registered, so there is nothing to remove.
    if (world_ != nullptr) {
        world_->RemoveBody(*this);
    }
}

}  // namespace engine
