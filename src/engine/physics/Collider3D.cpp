/*
 * Keeps a 3D collider's settings and its membership in the 3D physics world. Unlike the 2D base,
 * the setters here only check and store values; they neither call the world nor rebuild anything.
 * Enabling adds the collider to the world, and world_ then decides whether disabling or deletion
 * has to take it out again.
 */
#include "engine/physics/Collider3D.h"

#include <cmath>

#include "engine/physics/Rigidbody3D.h"
#include "engine/physics/detail/DefCheck.h"
#include "engine/physics/detail/PhysicsWorld3D.h"
#include "engine/platform/Log.h"

namespace engine {

using physics2d::DefCheck;
using physics3d::PhysicsWorld3D;

namespace {

uint32_t NextSerial() {
    static uint32_t serial = 0;
    return ++serial;
}

PhysicsMaterial3D Checked(PhysicsMaterial3D material) {
    material.friction = DefCheck::NonNegative(material.friction, 0.4f, "Collider3D friction");
    material.bounciness = DefCheck::NonNegative(material.bounciness, 0.0f, "Collider3D bounciness");
    return material;
}

}  // namespace

// extent_ stays at its default of 0.5 here, because what it means depends on the kind; the derived
// class has to fill it in.
Collider3D::Collider3D(Kind kind, const glm::vec3& center, bool isTrigger, const PhysicsMaterial3D& material)
    : kind_(kind),
      center_(DefCheck::Finite(center, "Collider3D centre")),
      isTrigger_(isTrigger),
      material_(Checked(material)),
      serial_(NextSerial()) {}

Collider3D::~Collider3D() {
    if (world_ != nullptr) {
        world_->ForgetCollider(*this);
    }
}

void Collider3D::SetCenter(const glm::vec3& center) {
    center_ = DefCheck::Finite(center, "Collider3D centre");
}

void Collider3D::SetMaterial(const PhysicsMaterial3D& material) {
    material_ = Checked(material);
}

Rigidbody3D* Collider3D::AttachedRigidbody() const {
    return GetComponentInParent<Rigidbody3D>();
}

void Collider3D::OnEnable() {
    PhysicsWorld3D::Get().AddCollider(*this);
}

void Collider3D::OnDisable() {
    if (world_ != nullptr) {
        world_->RemoveCollider(*this);
    }
}

// This runs whether or not world_ is set, so the world also hears of colliders that were disabled
// before.
void Collider3D::OnDestroy() {
    if (PhysicsWorld3D* world = PhysicsWorld3D::Find()) {
        world->ColliderGone(*this);
    }
}

}  // namespace engine
