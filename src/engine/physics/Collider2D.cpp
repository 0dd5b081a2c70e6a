/*
 * Stores a 2D collider's settings and carries changes over to its shapes in the physics world. The
 * setters check and store the value first, then touch the world only while record_->world is set,
 * so a collider outside the world can be changed freely. Offset and trigger changes go through
 * ShapeChanged, which rebuilds the shape, while a material change is written straight to the
 * fixtures. Enabling attaches the collider, disabling detaches it, and OnDestroy reports it gone.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/DefCheck.h"
#include "engine/physics/detail/PhysicsWorld2D.h"
#include "engine/physics/detail/Records.h"

namespace engine {

using physics2d::ColliderRecord;
using physics2d::DefCheck;
using physics2d::PhysicsWorld2D;

namespace {

uint32_t NextSerial() {
    static uint32_t serial = 0;
    return ++serial;
}

PhysicsMaterial2D Checked(PhysicsMaterial2D material) {
    material.friction = DefCheck::NonNegative(material.friction, 0.4f, "collider friction");
    material.bounciness = DefCheck::NonNegative(material.bounciness, 0.0f, "collider bounciness");
    return material;
}

}  // namespace

// The record is made here and lives as long as the collider, so the other methods use record_
// without a null check and look only at its world.
Collider2D::Collider2D(const glm::vec2& offset, bool isTrigger, const PhysicsMaterial2D& material)
    : offset_(DefCheck::Finite(offset, "collider offset")),
      isTrigger_(isTrigger),
      material_(Checked(material)),
      record_(std::make_unique<ColliderRecord>()) {
    record_->serial = NextSerial();
}

// A world that still has this collider when it is deleted must drop it here, before the record
// goes.
Collider2D::~Collider2D() {
    if (record_->world != nullptr) {
        record_->world->ForgetCollider(*this);
    }
}

void Collider2D::SetTrigger(bool isTrigger) {
    if (isTrigger == isTrigger_) {
        return;
    }
    isTrigger_ = isTrigger;
    ShapeChanged();
}

void Collider2D::SetOffset(const glm::vec2& offset) {
    offset_ = DefCheck::Finite(offset, "collider offset");
    ShapeChanged();
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& material) {
    material_ = Checked(material);
    if (record_->world != nullptr) {
        record_->world->RequireUnlocked();
        for (b2Fixture* fixture : record_->fixtures) {
            fixture->SetFriction(material_.friction);
            fixture->SetRestitution(material_.bounciness);
        }
    }
}

// In the world, the record tells which body carries the shapes; outside it, the answer is looked
// up among the parents.
Rigidbody2D* Collider2D::AttachedRigidbody() const {
    if (record_->world != nullptr) {
        return record_->HasRigidbody() ? record_->body->owner : nullptr;
    }
    return GetComponentInParent<Rigidbody2D>();
}

bool Collider2D::OverlapPoint(const glm::vec2& worldPoint) const {
    return record_->Contains(physics2d::ToB2(worldPoint));
}

void Collider2D::OnEnable() {
    PhysicsWorld2D::Get().AttachCollider(*this);
}

void Collider2D::OnDisable() {
    if (record_->world != nullptr) {
        record_->world->DetachCollider(*this);
    }
}

// Unlike OnDisable, this does not look at record_->world, so a collider that was already switched
// off is reported too.
void Collider2D::OnDestroy() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Find()) {
        world->ColliderGone(*record_);
    }
}

void Collider2D::ShapeChanged() {
    if (record_->world != nullptr) {
        record_->world->RebuildCollider(*this);
    }
}

}  // namespace engine
