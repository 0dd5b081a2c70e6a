/*
 * Ties a hinge component to the world's joint set. Enabling only adds it to the set, so
 * record_->set can be filled while record_->joint is still null; IsConnected and JointAngle
 * therefore test the joint, while removal tests the set. Removal first requires an unlocked world,
 * since Box2D cannot destroy joints in the middle of a step.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include <glm/glm.hpp>

#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/JointSet2D.h"
#include "engine/physics/detail/PhysicsWorld2D.h"

namespace engine {

HingeJoint2D::HingeJoint2D() : HingeJoint2D(HingeJoint2DDef{}) {}

HingeJoint2D::HingeJoint2D(const HingeJoint2DDef& def)
    : def_(def), record_(std::make_unique<physics2d::JointRecord>()) {}

// Find may return null when no world is left, and then there is no joint set to leave.
HingeJoint2D::~HingeJoint2D() {
    if (record_->set != nullptr) {
        if (auto* world = physics2d::PhysicsWorld2D::Find()) {
            world->RequireUnlocked();
            world->Joints().Remove(world->Box2D(), *this);
        }
    }
}

bool HingeJoint2D::IsConnected() const {
    return record_->joint != nullptr;
}

// Without a joint the angle reads 0, which is also a real angle; IsConnected tells the two apart.
float HingeJoint2D::JointAngle() const {
    if (record_->joint == nullptr) {
        return 0.0f;
    }
    return glm::degrees(static_cast<b2RevoluteJoint*>(record_->joint)->GetJointAngle());
}

void HingeJoint2D::OnEnable() {
    physics2d::PhysicsWorld2D& world = physics2d::PhysicsWorld2D::Get();
    world.Joints().Add(*this);
}

void HingeJoint2D::OnDisable() {
    if (record_->set != nullptr) {
        physics2d::PhysicsWorld2D& world = physics2d::PhysicsWorld2D::Get();
        world.RequireUnlocked();
        world.Joints().Remove(world.Box2D(), *this);
    }
}

void HingeJoint2D::OnDestroy() {
    OnDisable();
}

}  // namespace engine
