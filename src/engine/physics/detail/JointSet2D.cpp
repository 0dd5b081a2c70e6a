/*
 * Keeps the list of hinge components in a world and makes or destroys their Box2D joints as bodies
 * come and go. A null joint in a listed record means it is still to be made, and MakePending
 * retries it on each call. BodyGoing has to run before Box2D destroys the body, which would free
 * the attached joints and leave their records pointing at them.
 */
#include "engine/physics/detail/JointSet2D.h"

#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Records.h"
#include "engine/platform/Log.h"

namespace engine::physics2d {

JointSet2D::~JointSet2D() {
    // Records can outlive the set, so they are unhooked; the Box2D joints themselves are left to
    // their world.
    for (JointRecord* record : joints_) {
        record->set = nullptr;
        record->joint = nullptr;
        record->listIndex = static_cast<size_t>(-1);
    }
}

void JointSet2D::Add(HingeJoint2D& joint) {
    JointRecord& record = *joint.record_;
    if (record.set == this) {
        return;
    }
    record.set = this;
    record.owner = &joint;
    record.listIndex = joints_.size();
    joints_.push_back(&record);
}

void JointSet2D::Remove(b2World& world, HingeJoint2D& joint) {
    JointRecord& record = *joint.record_;
    if (record.set != this) {
        return;
    }
    Break(world, record);
    // The last record fills the gap: removing A from A, B, C leaves C, B, with C's index now 0.
    // The removed record's index is reset afterwards, which also covers removing the last one.
    JointRecord* last = joints_.back();
    joints_[record.listIndex] = last;
    last->listIndex = record.listIndex;
    joints_.pop_back();
    record.set = nullptr;
    record.listIndex = static_cast<size_t>(-1);
}

void JointSet2D::Break(b2World& world, JointRecord& record) {
    if (record.joint != nullptr) {
        world.DestroyJoint(record.joint);
        record.joint = nullptr;
    }
}

void JointSet2D::MakePending(b2World& world) {
    for (JointRecord* record : joints_) {
        if (record->joint != nullptr) {
            continue;
        }
        HingeJoint2D& owner = *record->owner;
        Rigidbody2D* own = owner.GetComponent<Rigidbody2D>();
        Rigidbody2D* other = owner.ConnectedBody();
        b2Body* a = own != nullptr ? own->record_->body : nullptr;
        b2Body* b = other != nullptr ? other->record_->body : nullptr;
        // Skipped joints stay pending. Box2D does not allow a joint between a body and itself.
        if (a == nullptr || b == nullptr || a == b) {
            continue;
        }
        b2RevoluteJointDef def;
        // Initialize takes the bodies' present angles as the zero of the hinge, so the limits
        // below count from the pose at this moment.
        def.Initialize(a, b, a->GetWorldPoint(ToB2(owner.Anchor())));
        def.collideConnected = owner.EnableCollision();
        if (owner.UseLimits()) {
            float low = owner.Limits().min;
            float high = owner.Limits().max;
            if (!std::isfinite(low) || !std::isfinite(high) || low > high) {
                Log::Warning("the hinge of " + owner.GetGameObject().Name() + " has limits " +
                             std::to_string(low) + " to " + std::to_string(high) + "; it turns freely");
            } else {
                def.enableLimit = true;
                def.lowerAngle = glm::radians(low);
                def.upperAngle = glm::radians(high);
            }
        }
        // Lets BodyGoing get from a Box2D joint back to its record.
        def.userData.pointer = reinterpret_cast<uintptr_t>(record);
        record->joint = world.CreateJoint(&def);
    }
}

void JointSet2D::BodyGoing(b2World& world, b2Body& body) {
    // Collected first, because destroying a joint frees the edge the walk stands on.
    std::vector<JointRecord*> attached;
    for (b2JointEdge* edge = body.GetJointList(); edge != nullptr; edge = edge->next) {
        attached.push_back(reinterpret_cast<JointRecord*>(edge->joint->GetUserData().pointer));
    }
    for (JointRecord* record : attached) {
        Break(world, *record);
    }
}

void JointSet2D::WorldGoing() {
    for (JointRecord* record : joints_) {
        record->joint = nullptr;
    }
}

}  // namespace engine::physics2d
