#pragma once

#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace engine::physics2d {

class PhysicsWorld2D;
struct ColliderRecord;

inline constexpr size_t kNotListed = std::numeric_limits<size_t>::max();

// The Box2D side of a body: a Rigidbody2D's, or the static body a lone collider stands on.
struct BodyRecord {
    PhysicsWorld2D* world = nullptr;  // set while the Box2D body exists
    Rigidbody2D* owner = nullptr;     // none for a lone collider's static body
    GameObject* object = nullptr;     // the owner's, kept at hand for the per-step sync
    Transform* transform = nullptr;
    int layer = 0;  // the object's layer when its colliders last took it
    b2Body* body = nullptr;
    std::vector<ColliderRecord*> colliders;
    int childColliders = 0;  // of those, the ones on child objects, which write-back has to visit
    size_t listIndex = kNotListed;
    uint64_t syncedVersion = 0;  // the transform version the body last agreed with
    bool stepped = false;        // before its first step a transform write teleports even a kinematic body
    bool moving = false;         // a position target for the coming step
    bool turning = false;        // a rotation target for the coming step
    b2Vec2 moveTarget{0.0f, 0.0f};
    float turnTarget = 0.0f;  // radians
    b2Vec2 keptVelocity{0.0f, 0.0f};
    float keptAngularVelocity = 0.0f;
    bool restoreVelocity = false;
    bool restoreAngularVelocity = false;
    b2Vec2 writtenPosition{0.0f, 0.0f};
    float writtenAngle = 0.0f;
    // The transform's world rotation as the body last left it or took it, and that rotation's
    // angle: a transform moved but not turned since gives its body the angle without working it
    // out again (and without the rounding of the trip there and back). All zero: none yet.
    glm::quat shownRotation{0.0f, 0.0f, 0.0f, 0.0f};
    float shownAngle = 0.0f;
    // A swept kinematic body that ended its step a rounding error from its target: the transform is
    // given the target itself, while Box2D keeps the body where the sweep left it.
    bool landing = false;
    b2Vec2 landPosition{0.0f, 0.0f};
    float landAngle = 0.0f;
    // Where the last step left the body, and whether it was there after the step before too: the
    // trigger pass keeps a pair of two bodies that stayed put without testing it again.
    b2Vec2 endPosition{0.0f, 0.0f};
    float endAngle = 0.0f;
    bool stayedPut = false;

    // Out of the world: the Box2D side is gone or about to go.
    void Disown() {
        world = nullptr;
        body = nullptr;
        colliders.clear();
        childColliders = 0;
        listIndex = kNotListed;
    }
};

// The Box2D side of a collider while it is in the world.
struct ColliderRecord {
    PhysicsWorld2D* world = nullptr;  // set while its fixtures exist
    Collider2D* owner = nullptr;
    GameObject* object = nullptr;         // the owner's, kept at hand for deliveries
    BodyRecord* body = nullptr;           // the body its fixtures hang on
    std::unique_ptr<BodyRecord> ownBody;  // for a collider without a Rigidbody2D
    std::vector<b2Fixture*> fixtures;
    uint32_t serial = 0;  // creation order; breaks ties in every ordering the engine promises
    int layer = 0;
    bool trigger = false;
    bool onBodyObject = true;  // on the body's own object, not a child of it
    size_t listIndex = kNotListed;
    size_t looseIndex = kNotListed;    // in the list of colliders synced on their own
    size_t triggerIndex = kNotListed;  // in the list of triggers
    uint64_t syncedVersion = 0;
    uint64_t builtAfterStep = 0;  // the step count when its fixtures were last made
    glm::vec2 bakedScale{1.0f};
    // The nearest Rigidbody2D at or above the collider as last looked up, and the structure serial
    // it holds for: the walk up the tree is taken again only after the tree or a component changed.
    const Rigidbody2D* above = nullptr;
    uint64_t aboveSerial = 0;
    b2Transform bakedPose;  // the collider's frame in its body's frame
    // What the components on its object and its body's object may listen for, as of one more than
    // the count of listeners added (GameObject::PhysicsListenersAdded) when last asked; 0: not asked.
    mutable uint8_t hooks = 0;
    mutable uint64_t hooksAsOf = 0;
    // Membership of the pairs Box2D does not make: a lone collider's fixtures are in a tree of their own.
    size_t pairIndex = kNotListed;
    bool lone = false;
    std::vector<int32> treeProxies;
    b2Transform treePose;

    bool HasRigidbody() const { return body != nullptr && ownBody == nullptr; }
    bool Contains(const b2Vec2& point) const {
        for (const b2Fixture* fixture : fixtures) {
            if (fixture->TestPoint(point)) {
                return true;
            }
        }
        return false;
    }
    // Out of the world: its fixtures are gone or about to go.
    void Disown() {
        world = nullptr;
        body = nullptr;
        fixtures.clear();
        ownBody.reset();
        listIndex = looseIndex = triggerIndex = kNotListed;
    }
};

inline ColliderRecord* RecordOf(const b2Fixture* fixture) {
    return reinterpret_cast<ColliderRecord*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

inline BodyRecord* RecordOf(const b2Body* body) {
    return reinterpret_cast<BodyRecord*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

inline uint64_t PairKey(const ColliderRecord& a, const ColliderRecord& b) {
    const uint32_t low = a.serial < b.serial ? a.serial : b.serial;
    const uint32_t high = a.serial < b.serial ? b.serial : a.serial;
    return (uint64_t(low) << 32) | high;
}

inline b2Vec2 ToB2(const glm::vec2& v) {
    return {v.x, v.y};
}

inline glm::vec2 ToGlm(const b2Vec2& v) {
    return {v.x, v.y};
}

}  // namespace engine::physics2d
