/*
 * Turns Box2D's fixture contacts into enter, stay and exit events between colliders. BeginContact
 * and EndContact keep a list of open contacts for each pair, and CollectStepEvents, run after the
 * step, reports from those lists to the dispatcher. Pairs sit in reusable slots: index_ finds a
 * slot by key and order_ fixes the order of reports. The contact pointers belong to Box2D and must
 * leave the list when the contact ends.
 */
#include "engine/physics/detail/ContactTracker2D.h"

#include <algorithm>

#include "engine/physics/detail/EventDispatcher2D.h"
#include "engine/physics/detail/LayerMatrix.h"
#include "engine/physics/detail/Records.h"

namespace engine::physics2d {

ContactTracker2D::ContactTracker2D(const LayerMatrix& layers, EventDispatcher2D& events)
    : layers_(layers), events_(events) {}

bool ContactTracker2D::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    // Contacts with a trigger only tell the trigger pass which pairs are near; the pass decides.
    return layers_.Collides(RecordOf(fixtureA)->layer, RecordOf(fixtureB)->layer);
}

uint32_t ContactTracker2D::Acquire(ColliderRecord& a, ColliderRecord& b, uint64_t key) {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(pairs_.size());
        pairs_.emplace_back();
    }
    Pair& pair = pairs_[slot];
    // Box2D may give the two fixtures in either order. Sorting by serial fixes the roles: serials
    // 7 and 3 always make 3 the pair's a.
    const bool aFirst = a.serial < b.serial;
    pair.a = aFirst ? &a : &b;
    pair.b = aFirst ? &b : &a;
    pair.key = key;
    pair.contacts.clear();
    pair.live = true;
    pair.entered = false;
    pair.lingering = false;
    index_.Insert(key, slot);
    order_.push_back(slot);
    return slot;
}

// The slot is still listed in order_, so it may not go to free_ yet: reused now, it would be
// listed twice and its pair reported twice.
void ContactTracker2D::Release(uint32_t slot) {
    Pair& pair = pairs_[slot];
    index_.Erase(pair.key);
    pair.live = false;
    pair.contacts.clear();
    released_.push_back(slot);
}

glm::vec2 ContactTracker2D::RelativeVelocity(const Pair& pair, const b2Contact& contact) const {
    const b2Body& bodyA = *pair.a->body->body;
    const b2Body& bodyB = *pair.b->body->body;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Without manifold points, points[0] was never filled in, so the bodies' own velocities are
    // used and spin is left out.
    if (contact.GetManifold()->pointCount == 0) {
        return ToGlm(bodyA.GetLinearVelocity() - bodyB.GetLinearVelocity());
    }
    const b2Vec2 at = manifold.points[0];
    return ToGlm(bodyA.GetLinearVelocityFromWorldPoint(at) - bodyB.GetLinearVelocityFromWorldPoint(at));
}

void ContactTracker2D::BeginContact(b2Contact* contact) {
    if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) {
        return;
    }
    ColliderRecord& a = *RecordOf(contact->GetFixtureA());
    ColliderRecord& b = *RecordOf(contact->GetFixtureB());
    const uint64_t key = PairKey(a, b);
    const uint32_t found = index_.Find(key);
    const uint32_t slot = found != PairIndex::kNone ? found : Acquire(a, b, key);
    Pair& pair = pairs_[slot];
    pair.contacts.push_back(contact);
    // Only the first contact makes an enter: a collider of three chunks touching a floor enters
    // once. A lingering pair was touching before its rebuild, so it goes on with stays.
    if (pair.contacts.size() == 1 && !pair.lingering) {
        pair.entered = true;
        pair.enterHeard =
            EventDispatcher2D::Listens(*pair.a, *pair.b, Component::PhysicsHook::CollisionEnter);
        if (pair.enterHeard) {
            // Taken before the solver separates them: the speed of the impact.
            pair.enterVelocity = RelativeVelocity(pair, *contact);
        }
    }
    pair.lingering = false;
}

void ContactTracker2D::EndContact(b2Contact* contact) {
    if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) {
        return;
    }
    ColliderRecord& a = *RecordOf(contact->GetFixtureA());
    ColliderRecord& b = *RecordOf(contact->GetFixtureB());
    const uint32_t slot = index_.Find(PairKey(a, b));
    if (slot == PairIndex::kNone) {
        return;
    }
    Pair& pair = pairs_[slot];
    std::erase(pair.contacts, contact);
    if (!pair.contacts.empty()) {
        return;
    }
    // Releasing the pair here would turn the rebuilt collider's next touch into a false exit and
    // enter.
    if (rebuilding_) {
        pair.lingering = true;
        return;
    }
    // If the enter has not been reported yet, an exit would have no enter to match, so the pair
    // goes silently.
    if (!pair.entered) {
        events_.QueueExit(EventKind::CollisionExit, *pair.a, *pair.b);
    }
    Release(slot);
}

void ContactTracker2D::CollectStepEvents() {
    std::vector<ContactPoint2D>& points = events_.Points();
    for (uint32_t slot : order_) {
        Pair& pair = pairs_[slot];
        if (!pair.live) {
            continue;
        }
        if (pair.contacts.empty()) {
            // Rebuilt in the last frame and not touching again in this step.
            if (!pair.entered) {
                events_.QueueExit(EventKind::CollisionExit, *pair.a, *pair.b);
            }
            Release(slot);
            continue;
        }
        const bool entering = pair.entered;
        pair.entered = false;
        // Nobody to tell: no contact points, no event. The pair is still followed for its exit.
        if (entering ? !pair.enterHeard
                     : !EventDispatcher2D::Listens(*pair.a, *pair.b, Component::PhysicsHook::CollisionStay)) {
            continue;
        }
        // Points of all pairs share one list, and an event refers to its run by start and count:
        // with 10 points present and 2 added, first is 10 and count is 2.
        const uint32_t first = static_cast<uint32_t>(points.size());
        for (b2Contact* contact : pair.contacts) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            const b2Manifold& local = *contact->GetManifold();
            // Box2D's normal points from fixture A to fixture B. It is negated when A belongs to
            // the pair's b, so that it runs from the pair's a to its b for every contact.
            const bool flipped = RecordOf(contact->GetFixtureA()) != pair.a;
            const glm::vec2 normal = ToGlm(flipped ? -manifold.normal : manifold.normal);
            for (int32 i = 0; i < local.pointCount; ++i) {
                points.push_back({ToGlm(manifold.points[i]), normal, manifold.separations[i],
                                  local.points[i].normalImpulse});
            }
        }
        const uint32_t count = static_cast<uint32_t>(points.size()) - first;
        if (entering) {
            events_.AddCollision(EventKind::CollisionEnter, *pair.a, *pair.b, pair.enterVelocity, first,
                                 count);
        } else {
            events_.AddCollision(EventKind::CollisionStay, *pair.a, *pair.b,
                                 RelativeVelocity(pair, *pair.contacts.front()), first, count);
        }
    }
    if (!released_.empty()) {
        // Takes the dead slots out of order_ first; only then can they be handed out again without
        // a double entry.
        std::erase_if(order_, [this](uint32_t slot) { return !pairs_[slot].live; });
        free_.insert(free_.end(), released_.begin(), released_.end());
        released_.clear();
    }
}

// Forgets the pairs without queueing exits for those still touching.
void ContactTracker2D::Clear() {
    pairs_.clear();
    order_.clear();
    free_.clear();
    released_.clear();
    index_.Clear();
    rebuilding_ = false;
}

}  // namespace engine::physics2d
