#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision2D.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace engine::physics2d {

struct ColliderRecord;

enum class EventKind : uint8_t {
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit
};

// One pair event. Records are kept alive until every event that names them has been delivered or
// dropped: a collider that goes for good has its events delivered as it goes.
struct PhysicsEvent {
    EventKind kind = EventKind::CollisionEnter;
    ColliderRecord* a = nullptr;
    ColliderRecord* b = nullptr;
    // The bodies as they were when the event happened. A step's own events are delivered before
    // anything can go, so they keep plain pointers; an exit may wait across frames and keeps handles.
    bool waits = false;
    Ref<Rigidbody2D> aBody;
    Ref<Rigidbody2D> bBody;
    Rigidbody2D* aBodyNow = nullptr;
    Rigidbody2D* bBodyNow = nullptr;
    glm::vec2 relativeVelocity{0.0f};  // a's minus b's
    uint32_t firstPoint = 0;
    uint32_t pointCount = 0;  // normals of the points run from a to b
};

// Collects the events of a step and hands them to the components of both sides, after the step:
// first the exits queued since the last delivery, then collision enters and stays, then trigger
// enters and stays, each in the order its pair first touched.
class EventDispatcher2D {
public:
    // An exit can come at any time (a collider switched off); it waits for the next delivery.
    void QueueExit(EventKind kind, ColliderRecord& a, ColliderRecord& b);
    void AddCollision(EventKind kind, ColliderRecord& a, ColliderRecord& b, const glm::vec2& relativeVelocity,
                      uint32_t firstPoint, uint32_t pointCount);
    void AddTrigger(EventKind kind, ColliderRecord& a, ColliderRecord& b);
    std::vector<ContactPoint2D>& Points() { return pending_.points; }
    // Whether a component on either side (the colliders' objects and their bodies' objects) may
    // listen for the event; if none does, it is not worth making.
    static bool Listens(const ColliderRecord& a, const ColliderRecord& b, Component::PhysicsHook hook);

    void DeliverStep();
    // Delivers at once every waiting event that names the record: its collider is going for good.
    void DeliverInvolving(const ColliderRecord& record);
    // Drops them instead, for a collider deleted without its callbacks.
    void DropInvolving(const ColliderRecord& record);
    void DropAll();
    // While muted (a scene unloading) events are dropped instead of delivered.
    void SetMuted(bool muted) { muted_ = muted; }
    bool Muted() const { return muted_; }

private:
    struct Batch {
        std::vector<PhysicsEvent> exits;
        std::vector<PhysicsEvent> collisions;
        std::vector<PhysicsEvent> triggers;
        std::vector<ContactPoint2D> points;
        void Clear() {
            exits.clear();
            collisions.clear();
            triggers.clear();
            points.clear();
        }
    };

    static PhysicsEvent Make(EventKind kind, ColliderRecord& a, ColliderRecord& b, bool waits);
    void Deliver(const std::vector<PhysicsEvent>& events, const std::vector<ContactPoint2D>& points);
    void DeliverSide(const PhysicsEvent& event, const std::vector<ContactPoint2D>& points, bool ownIsA);
    static void CallComponents(GameObject& target, EventKind kind, Collider2D& other,
                               const Collision2D* collision);

    Batch pending_;
    Batch delivering_;  // swapped with pending_ for a delivery, so storage is reused step after step
    std::deque<Collision2D> scratch_;  // one per nesting level; a deque keeps outer ones in place
    size_t depth_ = 0;
    bool muted_ = false;
};

}  // namespace engine::physics2d
