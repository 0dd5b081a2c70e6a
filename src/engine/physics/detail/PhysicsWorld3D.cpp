/*
 * Simulates a small set of 3D bodies and turns shape overlaps into enter, stay and exit callbacks.
 * OnFixedStep moves bodies, snapshots world shapes into placed_, then runs each overlapping pair
 * through Resolve (solid pairs only) and Touch. Touch keeps the pair state in pairs_ and stamps it
 * with stepCount_; FinishPairs then ends pairs without the current stamp, so it must run after all
 * Touch calls. Callbacks are queued in exits_ and events_ and go out once the simulation work of
 * the step is done. Keys in order_ and pairs_ must be added and erased together, because lookups
 * use at().
 */
#include "engine/physics/detail/PhysicsWorld3D.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Collision3D.h"
#include "engine/physics/CollisionListener3D.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/physics/detail/PlacedList.h"
#include "engine/platform/Assert.h"

namespace engine::physics3d {

namespace {

constexpr float kSlop = 0.005f;      // overlap left alone, so resting contacts stay touching
constexpr float kCorrection = 0.8f;  // share of the rest pushed out in one step

// One key for both argument orders, with the smaller serial in the upper 32 bits: (7, 3) and (3,
// 7) both give 3 * 2^32 + 7 = 12884901895. Two colliders with the same serial would share pairs.
uint64_t KeyOf(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a;
}

// Asked again before each component in DeliverSide, since the callback just made may have
// deactivated or destroyed the object.
bool Receives(const GameObject& object) {
    return object.ActiveInHierarchy() && !object.IsDestroying();
}

}  // namespace

// Bodies and colliders can outlive the world, so their back pointers are cleared. A later
// RemoveBody or RemoveCollider on a world then returns early instead of using a stale list index.
PhysicsWorld3D::~PhysicsWorld3D() {
    for (Rigidbody3D* body : bodies_) {
        body->world_ = nullptr;
    }
    for (Collider3D* collider : colliders_) {
        collider->world_ = nullptr;
    }
}

PhysicsWorld3D& PhysicsWorld3D::Get() {
    return Engine::Current().GetOrAddSystem<PhysicsWorld3D>();
}

PhysicsWorld3D* PhysicsWorld3D::Find() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<PhysicsWorld3D>() : nullptr;
}

// A null world_ means "not listed". Adding twice does nothing, which matters because a body has a
// single listIndex_ and a second entry would overwrite it.
void PhysicsWorld3D::AddBody(Rigidbody3D& body) {
    if (body.world_ != nullptr) {
        return;
    }
    body.world_ = this;
    AddToList(bodies_, body, &Rigidbody3D::listIndex_);
}

// The guard must come first: RemoveFromList trusts listIndex_ and would overwrite another body's
// slot if this one were not listed. The last body moves into the gap, so the order of bodies_ is
// not stable.
void PhysicsWorld3D::RemoveBody(Rigidbody3D& body) {
    if (body.world_ != this) {
        return;
    }
    RemoveFromList(bodies_, body, &Rigidbody3D::listIndex_);
    body.world_ = nullptr;
}

void PhysicsWorld3D::AddCollider(Collider3D& collider) {
    if (collider.world_ != nullptr) {
        return;
    }
    collider.world_ = this;
    AddToList(colliders_, collider, &Collider3D::listIndex_);
}

void PhysicsWorld3D::RemoveCollider(Collider3D& collider) {
    if (collider.world_ != this) {
        return;
    }
    RemoveFromList(colliders_, collider, &Collider3D::listIndex_);
    collider.world_ = nullptr;
    // Both ends of a pair are checked, and the exit is made now, while the pair still holds its
    // collider pointers. It carries the bodies found above the colliders at this moment.
    std::erase_if(order_, [&](uint64_t key) {
        const Pair& pair = pairs_.at(key);
        if (pair.a != &collider && pair.b != &collider) {
            return false;
        }
        if (!pair.entered) {
            exits_.push_back(
                MakeEvent(pair.trigger ? Kind::TriggerExit : Kind::CollisionExit, *pair.a, *pair.b));
        }
        // Erased last, because pair refers into the map.
        pairs_.erase(key);
        return true;
    });
}

// Finds only exits that are already queued, so RemoveCollider has to run first for pairs that were
// still open. The matching events leave exits_ before any callback runs, so a callback may queue
// further exits without disturbing this loop. While muted they are dropped.
void PhysicsWorld3D::ColliderGone(const Collider3D& collider) {
    std::vector<Event> involved;
    std::erase_if(exits_, [&](const Event& event) {
        if (event.a == &collider || event.b == &collider) {
            involved.push_back(event);
            return true;
        }
        return false;
    });
    if (!muted_) {
        Deliver(involved);
    }
}

// The order matters: RemoveCollider queues exits that name this collider, and the erase then takes
// them out again. The other way round, exits_ would keep pointers to it.
void PhysicsWorld3D::ForgetCollider(Collider3D& collider) {
    RemoveCollider(collider);
    std::erase_if(exits_, [&](const Event& event) { return event.a == &collider || event.b == &collider; });
}

// A body that is in no world counts as none, and the search does not go on above it. Whether the
// body is enabled is not checked here; PlaceShapes does that.
Rigidbody3D* PhysicsWorld3D::LiveBodyOf(const Collider3D& collider) {
    Rigidbody3D* body = collider.GetComponentInParent<Rigidbody3D>();
    return body != nullptr && body->world_ != nullptr ? body : nullptr;
}

// Shapes are worked out from the transforms as they are now, not taken from placed_, so moves made
// since the last step count. Triggers are reported too.
std::vector<Collider3D*> PhysicsWorld3D::OverlapSphere(const glm::vec3& center, float radius,
                                                       uint32_t layerMask) const {
    const WorldShape probe{Collider3D::Kind::Sphere, center, glm::vec3(radius)};
    struct Found {
        float distance;
        uint32_t serial;
        Collider3D* collider;
    };
    std::vector<Found> found;
    for (Collider3D* collider : colliders_) {
        const Transform& transform = collider->GetTransform();
        // Bit n of the mask stands for layer n: a mask of 5 lets layers 0 and 2 through.
        if (((layerMask >> collider->GetGameObject().Layer()) & 1u) == 0) {
            continue;
        }
        const WorldShape shape =
            Shapes3D::Of(collider->kind_, collider->extent_, transform.TransformPoint(collider->center_),
                         transform.LossyScale());
        Overlap3D overlap;
        if (Shapes3D::Test(probe, shape, overlap)) {
            // The squared distance is enough for sorting. It is measured to the transform's
            // position, not to the shape's offset centre or its surface.
            const glm::vec3 d = transform.Position() - center;
            found.push_back({glm::dot(d, d), collider->serial_, collider});
        }
    }
    // Ties go to the lower serial, because the order of colliders_ changes when a collider is
    // removed.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.serial < b.serial;
    });
    std::vector<Collider3D*> result;
    for (const Found& entry : found) {
        result.push_back(entry.collider);
    }
    return result;
}

void PhysicsWorld3D::OnFixedStep(float step) {
    // Counted up before any Touch, so that this step's stamp differs from the one left by the step
    // before.
    ++stepCount_;
    Integrate(step);
    PlaceShapes();
    for (size_t i = 0; i < placed_.size(); ++i) {
        for (size_t j = i + 1; j < placed_.size(); ++j) {
            // References stay valid through the loop: Resolve changes shape centres in place but
            // adds nothing to placed_. Later pairs therefore see the pushed positions.
            Placed& a = placed_[i];
            Placed& b = placed_[j];
            if (a.body != nullptr && a.body == b.body) {
                continue;  // shapes of one body
            }
            const bool trigger = a.collider->IsTrigger() || b.collider->IsTrigger();
            const bool aMoves = a.body != nullptr && !a.body->IsKinematic();
            const bool bMoves = b.body != nullptr && !b.body->IsKinematic();
            // As in 2D: a trigger needs a body on one side, a collision a body that can be pushed.
            if (trigger ? (a.body == nullptr && b.body == nullptr) : (!aMoves && !bMoves)) {
                continue;
            }
            Overlap3D overlap;
            if (!Shapes3D::Test(a.shape, b.shape, overlap)) {
                continue;
            }
            // Read before Resolve changes the velocities, so listeners get the speed of the impact
            // and not what is left after it.
            const glm::vec3 va = a.body != nullptr ? a.body->Velocity() : glm::vec3(0.0f);
            const glm::vec3 vb = b.body != nullptr ? b.body->Velocity() : glm::vec3(0.0f);
            if (!trigger) {
                Resolve(a, b, overlap);
            }
            Touch(*a.collider, *b.collider, trigger, trigger ? nullptr : &overlap, va - vb);
        }
    }
    FinishPairs();
    // Moved to locals because callbacks may remove colliders, which appends to exits_; those exits
    // wait for the next step. Exits go out ahead of enters and stays, and when muted both lists
    // are simply discarded.
    std::vector<Event> exits = std::move(exits_);
    exits_.clear();
    std::vector<Event> events = std::move(events_);
    events_.clear();
    if (!muted_) {
        Deliver(exits);
        Deliver(events);
    }
}

void PhysicsWorld3D::Integrate(float step) {
    for (Rigidbody3D* body : bodies_) {
        if (!body->IsActiveAndEnabled()) {
            continue;
        }
        // Kinematic bodies skip gravity, forces and drag, yet still move by their velocity below.
        if (!body->isKinematic_) {
            const glm::vec3 pull = body->useGravity_ ? gravity : glm::vec3(0.0f);
            body->velocity_ += step * (pull + body->force_ / body->mass_);
            // Dividing keeps the factor above zero however large the drag is, so drag cannot
            // reverse the motion. With a step of 0.02 and a drag of 5 it is 1 / 1.1, about 0.91.
            body->velocity_ *= 1.0f / (1.0f + step * body->drag_);
        }
        body->force_ = glm::vec3(0.0f);
        if (body->velocity_ != glm::vec3(0.0f)) {
            body->GetTransform().Translate(step * body->velocity_);
        }
    }
}

// Must follow Integrate, since it copies world positions. A collider under a switched-off body is
// placed with no body, so it acts as a fixed obstacle.
void PhysicsWorld3D::PlaceShapes() {
    placed_.clear();
    for (Collider3D* collider : colliders_) {
        const Transform& transform = collider->GetTransform();
        Rigidbody3D* body = LiveBodyOf(*collider);
        if (body != nullptr && !body->IsActiveAndEnabled()) {
            body = nullptr;
        }
        placed_.push_back(
            {collider, body,
             Shapes3D::Of(collider->kind_, collider->extent_, transform.TransformPoint(collider->center_),
                          transform.LossyScale())});
    }
}

// Needs at least one body that can be pushed, or total is zero and the divisions fail; OnFixedStep
// skips solid pairs without one. Weights are inverse masses, and zero marks a side that does not
// give way.
void PhysicsWorld3D::Resolve(Placed& a, Placed& b, const Overlap3D& overlap) {
    const float wa = a.body != nullptr && !a.body->isKinematic_ ? 1.0f / a.body->mass_ : 0.0f;
    const float wb = b.body != nullptr && !b.body->isKinematic_ ? 1.0f / b.body->mass_ : 0.0f;
    const float total = wa + wb;
    const glm::vec3 n = overlap.normal;
    // Push apart now, and move every placed shape of the two bodies with them.
    const float push = std::max(overlap.depth - kSlop, 0.0f) * kCorrection / total;
    auto shift = [this](Rigidbody3D* body, const glm::vec3& delta) {
        if (body == nullptr || delta == glm::vec3(0.0f)) {
            return;
        }
        body->GetTransform().Translate(delta);
        // The placed centres are copies, so moving the transform alone would leave later pairs
        // testing the old position and pushing again.
        for (Placed& other : placed_) {
            if (other.body == body) {
                other.shape.center += delta;
            }
        }
    };
    // The normal runs from a to b, so a goes back along it and b forward. With masses 1 and 3 and
    // a depth of 0.105, push is 0.1 * 0.8 / (4/3) = 0.06: a moves 0.06 and b 0.02, together 0.08.
    shift(a.body, -push * wa * n);
    shift(b.body, push * wb * n);
    // Then take away the speed at which they close, with bounce and friction.
    const glm::vec3 va = a.body != nullptr ? a.body->velocity_ : glm::vec3(0.0f);
    const glm::vec3 vb = b.body != nullptr ? b.body->velocity_ : glm::vec3(0.0f);
    const glm::vec3 relative = vb - va;
    const float closing = glm::dot(relative, n);
    // Already parting or level: the overlap has been corrected, and the velocities stay as they
    // are.
    if (closing >= 0.0f) {
        return;
    }
    const float bounce = std::max(a.collider->material_.bounciness, b.collider->material_.bounciness);
    // If b, of mass 2, closes at 2 on a fixed a with bounce 0.5, total is 0.5 and the impulse is
    // 1.5 * 2 / 0.5 = 6. That changes b's speed along the normal by 3, from -2 to 1, half the
    // speed it came in with.
    const float impulse = -(1.0f + bounce) * closing / total;
    glm::vec3 change = impulse * n;
    const glm::vec3 slide = relative - closing * n;
    const float slideSpeed = glm::length(slide);
    if (slideSpeed > 1e-6f) {
        const float friction = std::sqrt(a.collider->material_.friction * b.collider->material_.friction);
        const float grip = std::min(slideSpeed / total, friction * impulse);
        change += grip * (slide / slideSpeed);
    }
    // A weight above zero also proves that the body pointer is not null.
    if (wa > 0.0f) {
        a.body->velocity_ -= wa * change;
    }
    if (wb > 0.0f) {
        b.body->velocity_ += wb * change;
    }
}

// Records one overlap of this step and queues its enter or stay. Colliders are put in serial order
// first, so a pair keeps the same a and b even when their places in colliders_ swap.
void PhysicsWorld3D::Touch(Collider3D& a, Collider3D& b, bool trigger, const Overlap3D* overlap,
                           const glm::vec3& relative) {
    const bool aFirst = a.serial_ < b.serial_;
    Collider3D& low = aFirst ? a : b;
    Collider3D& high = aFirst ? b : a;
    const uint64_t key = KeyOf(a.serial_, b.serial_);
    auto [found, added] = pairs_.try_emplace(key, Pair{&low, &high, trigger, stepCount_, true});
    Pair& pair = found->second;
    if (added) {
        order_.push_back(key);
    } else if (pair.trigger != trigger) {
        // A collider turned trigger or back: the old kind of pair ends, a new one begins.
        if (!pair.entered) {
            // Since exits are delivered first, listeners see the old kind end before the new kind
            // enters, both in the same step.
            exits_.push_back(
                MakeEvent(pair.trigger ? Kind::TriggerExit : Kind::CollisionExit, *pair.a, *pair.b));
        }
        pair.trigger = trigger;
        pair.entered = true;
    }
    pair.seen = stepCount_;
    Event event = MakeEvent(trigger ? (pair.entered ? Kind::TriggerEnter : Kind::TriggerStay)
                                    : (pair.entered ? Kind::CollisionEnter : Kind::CollisionStay),
                            low, high);
    // Cleared only after the event's kind is chosen; the next overlap of this pair then reports a
    // stay.
    pair.entered = false;
    // The caller's values run from its a to its b, so velocity and normal are both negated when
    // the serial order swaps the two.
    event.relativeVelocity = aFirst ? relative : -relative;
    if (overlap != nullptr) {
        event.hasContact = true;
        event.overlap = *overlap;
        if (!aFirst) {
            event.overlap.normal = -event.overlap.normal;
        }
    }
    events_.push_back(event);
}

// Also ends pairs that still overlap but were skipped this step, for instance because their body
// was switched off. Walking order_ rather than the hash map sends exits in the order the pairs
// first touched.
void PhysicsWorld3D::FinishPairs() {
    std::erase_if(order_, [this](uint64_t key) {
        const Pair& pair = pairs_.at(key);
        if (pair.seen == stepCount_) {
            return false;
        }
        exits_.push_back(MakeEvent(pair.trigger ? Kind::TriggerExit : Kind::CollisionExit, *pair.a, *pair.b));
        pairs_.erase(key);
        return true;
    });
}

// Bodies are looked up when the event is made and held as Ref, because delivery comes later;
// DeliverSide checks the result for null. Velocity stays zero and there is no contact unless Touch
// fills them in, so exits carry neither.
PhysicsWorld3D::Event PhysicsWorld3D::MakeEvent(Kind kind, Collider3D& a, Collider3D& b) const {
    Event event{};
    event.kind = kind;
    event.a = &a;
    event.b = &b;
    event.aBody = LiveBodyOf(a);
    event.bBody = LiveBodyOf(b);
    return event;
}

void PhysicsWorld3D::Deliver(std::vector<Event>& events) {
    for (const Event& event : events) {
        DeliverSide(event, true);
        DeliverSide(event, false);
    }
}

void PhysicsWorld3D::DeliverSide(const Event& event, bool ownIsA) {
    Collider3D& own = ownIsA ? *event.a : *event.b;
    Collider3D& other = ownIsA ? *event.b : *event.a;
    GameObject& ownObject = own.GetGameObject();
    Rigidbody3D* ownBody = (ownIsA ? event.aBody : event.bBody).Get();
    GameObject* bodyObject = ownBody != nullptr ? &ownBody->GetGameObject() : nullptr;
    const bool isCollision = event.kind == Kind::CollisionEnter || event.kind == Kind::CollisionStay ||
                             event.kind == Kind::CollisionExit;
    Collision3D collision;
    if (isCollision) {
        collision.collider = &other;
        collision.ownCollider = &own;
        collision.gameObject = &other.GetGameObject();
        collision.rigidbody = ownIsA ? event.bBody : event.aBody;
        collision.relativeVelocity = ownIsA ? event.relativeVelocity : -event.relativeVelocity;
        if (event.hasContact) {
            // Turned so that it points from the other collider towards the receiver's own. The
            // depth becomes a negative separation: 0.02 of overlap is passed as -0.02.
            const glm::vec3 normal = ownIsA ? -event.overlap.normal : event.overlap.normal;
            collision.contacts.push_back({event.overlap.point, normal, -event.overlap.depth});
        }
    }
    // The collider's object hears first, then its body's object. When both are the same object the
    // second entry is null, so its listeners are not called twice.
    for (GameObject* target : {&ownObject, bodyObject == &ownObject ? nullptr : bodyObject}) {
        if (target == nullptr) {
            continue;
        }
        // Goes by index and reads the size each time, because a callback may add or remove
        // components and would invalidate an iterator.
        for (size_t i = 0; i < target->Components().size(); ++i) {
            if (!Receives(*target)) {
                break;
            }
            Component& component = *target->Components()[i];
            auto* listener = dynamic_cast<CollisionListener3D*>(&component);
            if (listener == nullptr || !component.IsActiveAndEnabled()) {
                continue;
            }
            switch (event.kind) {
                case Kind::CollisionEnter:
                    listener->OnCollisionEnter3D(collision);
                    break;
                case Kind::CollisionStay:
                    listener->OnCollisionStay3D(collision);
                    break;
                case Kind::CollisionExit:
                    listener->OnCollisionExit3D(collision);
                    break;
                case Kind::TriggerEnter:
                    listener->OnTriggerEnter3D(other);
                    break;
                case Kind::TriggerStay:
                    listener->OnTriggerStay3D(other);
                    break;
                case Kind::TriggerExit:
                    listener->OnTriggerExit3D(other);
                    break;
            }
        }
    }
}

// Drops pairs and waiting events without sending exits, and lifts the mute set by
// OnSceneUnloading. Registered bodies and colliders stay listed, and stepCount_ runs on.
void PhysicsWorld3D::OnSceneLoading() {
    pairs_.clear();
    order_.clear();
    exits_.clear();
    events_.clear();
    gravity = kDefaultGravity;
    muted_ = false;
}

}  // namespace engine::physics3d
