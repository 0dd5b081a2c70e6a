/*
 * Turns collider pairs that touch or part into callbacks on the components of both sides. Events
 * gather in a pending batch; DeliverStep swaps that batch out and walks it, while DeliverInvolving
 * takes out the waiting exits of one record early. DeliverSide handles an event twice, from a's
 * view and then from b's, and CallComponents passes it to the collider's object and then to its
 * body's object. Callbacks may queue new events or set off a nested DeliverInvolving, hence the
 * swap and the scratch collision per depth.
 */
#include "engine/physics/detail/EventDispatcher2D.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Records.h"

namespace engine::physics2d {

namespace {

bool Receives(const GameObject& object) {
    return object.ActiveInHierarchy() && !object.IsDestroying();
}

bool IsCollision(EventKind kind) {
    return kind == EventKind::CollisionEnter || kind == EventKind::CollisionStay ||
           kind == EventKind::CollisionExit;
}

// The hook a component must override to be worth calling for the event; exits and trigger
// enters have none and reach every component.
uint8_t HookOf(EventKind kind) {
    switch (kind) {
        case EventKind::CollisionEnter:
            return static_cast<uint8_t>(Component::PhysicsHook::CollisionEnter);
        case EventKind::CollisionStay:
            return static_cast<uint8_t>(Component::PhysicsHook::CollisionStay);
        case EventKind::TriggerStay:
            return static_cast<uint8_t>(Component::PhysicsHook::TriggerStay);
        default:
            // Zero means no filter: CallComponents then asks no component whether it listens.
            return 0;
    }
}

bool Names(const PhysicsEvent& event, const ColliderRecord& record) {
    return event.a == &record || event.b == &record;
}

// Asked for every followed pair every step: the answer is kept on the record until a listener is
// added somewhere or the collider is placed on a body again.
bool SideListens(const ColliderRecord& side, Component::PhysicsHook hook) {
    // One more than the counter, so a hooksAsOf of 0 never matches and the hooks are worked out
    // afresh.
    const uint64_t asOf = GameObject::PhysicsListenersAdded() + 1;
    if (side.hooksAsOf != asOf) {
        const GameObject* bodyObject = side.HasRigidbody() ? side.body->object : nullptr;
        // Components on both objects can receive the event, so their hook bits are merged; if both
        // are the same object the merge changes nothing.
        side.hooks = static_cast<uint8_t>((side.object != nullptr ? side.object->PhysicsHooks() : 0) |
                                          (bodyObject != nullptr ? bodyObject->PhysicsHooks() : 0));
        side.hooksAsOf = asOf;
    }
    return (side.hooks & static_cast<uint8_t>(hook)) != 0;
}

}  // namespace

// Fills just one of the two pairs of body fields, picked by waits, and DeliverSide reads back the
// same pair. A collider without a Rigidbody2D leaves its side null.
PhysicsEvent EventDispatcher2D::Make(EventKind kind, ColliderRecord& a, ColliderRecord& b, bool waits) {
    PhysicsEvent event;
    event.kind = kind;
    event.a = &a;
    event.b = &b;
    event.waits = waits;
    Rigidbody2D* aBody = a.HasRigidbody() ? a.body->owner : nullptr;
    Rigidbody2D* bBody = b.HasRigidbody() ? b.body->owner : nullptr;
    if (waits) {
        event.aBody = aBody;
        event.bBody = bBody;
    } else {
        event.aBodyNow = aBody;
        event.bBodyNow = bBody;
    }
    return event;
}

bool EventDispatcher2D::Listens(const ColliderRecord& a, const ColliderRecord& b,
                                Component::PhysicsHook hook) {
    return SideListens(a, hook) || SideListens(b, hook);
}

// Collision and trigger exits share one list and go out in the order they were queued. No points
// or velocity are set, so a collision exit arrives with no contacts.
void EventDispatcher2D::QueueExit(EventKind kind, ColliderRecord& a, ColliderRecord& b) {
    pending_.exits.push_back(Make(kind, a, b, true));
}

// The range refers to Points() of the same batch: firstPoint 4 with pointCount 2 makes DeliverSide
// read entries 4 and 5.
void EventDispatcher2D::AddCollision(EventKind kind, ColliderRecord& a, ColliderRecord& b,
                                     const glm::vec2& relativeVelocity, uint32_t firstPoint,
                                     uint32_t pointCount) {
    PhysicsEvent event = Make(kind, a, b, false);
    event.relativeVelocity = relativeVelocity;
    event.firstPoint = firstPoint;
    event.pointCount = pointCount;
    pending_.collisions.push_back(event);
}

void EventDispatcher2D::AddTrigger(EventKind kind, ColliderRecord& a, ColliderRecord& b) {
    pending_.triggers.push_back(Make(kind, a, b, false));
}

void EventDispatcher2D::DeliverStep() {
    if (muted_) {
        DropAll();
        return;
    }
    // After the swap, an exit queued by a callback lands in the other batch and waits for the next
    // delivery instead of growing a list that is being walked. A callback must not call
    // DeliverStep itself, as that would swap the lists under these loops.
    std::swap(pending_, delivering_);
    Deliver(delivering_.exits, delivering_.points);
    Deliver(delivering_.collisions, delivering_.points);
    Deliver(delivering_.triggers, delivering_.points);
    delivering_.Clear();
}

void EventDispatcher2D::DeliverInvolving(const ColliderRecord& record) {
    // Moved to a local list before any callback runs, since callbacks may queue further exits into
    // pending_.exits.
    std::vector<PhysicsEvent> involved;
    std::erase_if(pending_.exits, [&](const PhysicsEvent& event) {
        if (Names(event, record)) {
            involved.push_back(event);
            return true;
        }
        return false;
    });
    // Enters and stays only wait between a step and its delivery, when no game code runs.
    std::erase_if(pending_.collisions, [&](const PhysicsEvent& event) { return Names(event, record); });
    std::erase_if(pending_.triggers, [&](const PhysicsEvent& event) { return Names(event, record); });
    if (!muted_) {
        // Exits have a pointCount of 0, so the points passed here are not read.
        Deliver(involved, pending_.points);
    }
}

void EventDispatcher2D::DropInvolving(const ColliderRecord& record) {
    auto names = [&](const PhysicsEvent& event) {
        return Names(event, record);
    };
    std::erase_if(pending_.exits, names);
    std::erase_if(pending_.collisions, names);
    std::erase_if(pending_.triggers, names);
}

void EventDispatcher2D::DropAll() {
    pending_.Clear();
}

void EventDispatcher2D::Deliver(const std::vector<PhysicsEvent>& events,
                                const std::vector<ContactPoint2D>& points) {
    for (const PhysicsEvent& event : events) {
        DeliverSide(event, points, true);
        DeliverSide(event, points, false);
    }
}

void EventDispatcher2D::DeliverSide(const PhysicsEvent& event, const std::vector<ContactPoint2D>& points,
                                    bool ownIsA) {
    const ColliderRecord& own = ownIsA ? *event.a : *event.b;
    const ColliderRecord& other = ownIsA ? *event.b : *event.a;
    GameObject& ownObject = *own.object;
    // A waiting event resolves its handles only now, as the body may have gone since it was
    // queued.
    Rigidbody2D* ownBody =
        event.waits ? (ownIsA ? event.aBody : event.bBody).Get() : (ownIsA ? event.aBodyNow : event.bBodyNow);
    Rigidbody2D* otherBody =
        event.waits ? (ownIsA ? event.bBody : event.aBody).Get() : (ownIsA ? event.bBodyNow : event.aBodyNow);
    GameObject* bodyObject = ownBody != nullptr ? &ownBody->GetGameObject() : nullptr;
    // With the collider on its body's own object, the same components would otherwise be called
    // twice.
    if (bodyObject == &ownObject) {
        bodyObject = nullptr;
    }
    if (!Receives(ownObject) && (bodyObject == nullptr || !Receives(*bodyObject))) {
        return;
    }
    Collision2D* collision = nullptr;
    if (IsCollision(event.kind)) {
        // depth_ counts the deliveries in progress. One set off by a callback takes the next slot,
        // so the Collision2D that the outer callback still holds is not overwritten.
        if (scratch_.size() <= depth_) {
            scratch_.emplace_back();
        }
        collision = &scratch_[depth_];
        collision->collider = other.owner;
        collision->ownCollider = own.owner;
        collision->gameObject = other.object;
        collision->rigidbody = otherBody;
        // Reads as own minus other: with a moving at (3, 0) and b at (1, 0), a's side gets (2, 0)
        // and b's side (-2, 0).
        collision->relativeVelocity = ownIsA ? event.relativeVelocity : -event.relativeVelocity;
        collision->contacts.clear();
        for (uint32_t i = 0; i < event.pointCount; ++i) {
            ContactPoint2D point = points[event.firstPoint + i];
            if (ownIsA) {
                // Both sides see normals that point from the other collider towards their own. The
                // flip is made on a copy, because b's side reads the same stored points next.
                point.normal = -point.normal;
            }
            collision->contacts.push_back(point);
        }
    }
    ++depth_;
    CallComponents(ownObject, event.kind, *other.owner, collision);
    if (bodyObject != nullptr) {
        CallComponents(*bodyObject, event.kind, *other.owner, collision);
    }
    --depth_;
}

void EventDispatcher2D::CallComponents(GameObject& target, EventKind kind, Collider2D& other,
                                       const Collision2D* collision) {
    // Callbacks may add components or switch the object off; index afresh and re-check each time.
    // A component that keeps the empty default of the event's callback is passed over: a figure
    // carries a score of components and a stay comes every step.
    const uint8_t hook = HookOf(kind);
    for (size_t i = 0; i < target.Components().size(); ++i) {
        if (!Receives(target)) {
            return;
        }
        Component& component = *target.Components()[i];
        if (hook != 0 && !component.ListensFor(static_cast<Component::PhysicsHook>(hook))) {
            continue;
        }
        if (!component.IsActiveAndEnabled()) {
            continue;
        }
        // collision is null for the trigger kinds, so only the three collision cases may
        // dereference it.
        switch (kind) {
            case EventKind::CollisionEnter:
                component.OnCollisionEnter2D(*collision);
                break;
            case EventKind::CollisionStay:
                component.OnCollisionStay2D(*collision);
                break;
            case EventKind::CollisionExit:
                component.OnCollisionExit2D(*collision);
                break;
            case EventKind::TriggerEnter:
                component.OnTriggerEnter2D(other);
                break;
            case EventKind::TriggerStay:
                component.OnTriggerStay2D(other);
                break;
            case EventKind::TriggerExit:
                component.OnTriggerExit2D(other);
                break;
        }
    }
}

}  // namespace engine::physics2d
