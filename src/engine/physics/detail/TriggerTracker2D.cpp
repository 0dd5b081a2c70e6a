/*
 * Keeps the list of overlapping trigger pairs and turns its changes into enter, stay and exit
 * events. Pass feeds candidates from contacts and from KinematicPairs2D to Consider, which filters
 * them and stamps each overlapping pair with the step number. A walk over order_ then compares the
 * stamps: a pair without the current one exits. Pairs live in slots of pairs_; index_ leads from
 * key to slot, and a released slot is reused only after order_ has dropped it.
 */
#include "engine/physics/detail/TriggerTracker2D.h"

#include <algorithm>

#include "engine/physics/detail/EventDispatcher2D.h"
#include "engine/physics/detail/KinematicPairs2D.h"
#include "engine/physics/detail/LayerMatrix.h"
#include "engine/physics/detail/OverlapTest.h"
#include "engine/physics/detail/Records.h"

namespace engine::physics2d {

TriggerTracker2D::TriggerTracker2D(const LayerMatrix& layers, EventDispatcher2D& events)
    : layers_(layers), events_(events) {}

void TriggerTracker2D::Pass(const std::vector<ColliderRecord*>& colliders, KinematicPairs2D& still,
                            uint64_t step) {
    step_ = step;
    for (ColliderRecord* record : colliders) {
        if (!record->trigger || record->fixtures.empty() || !record->body->body->IsEnabled()) {
            continue;
        }
        ColliderRecord& trigger = *record;
        const b2Body& body = *trigger.body->body;
        // The list belongs to the body, which may carry several colliders, so each contact is
        // matched to this trigger by its fixture's record.
        for (const b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
            const b2Contact& contact = *edge->contact;
            const b2Fixture* a = contact.GetFixtureA();
            const b2Fixture* b = contact.GetFixtureB();
            if (RecordOf(a) == &trigger) {
                Consider(trigger, *a, contact.GetChildIndexA(), *b, contact.GetChildIndexB());
            } else if (RecordOf(b) == &trigger) {
                Consider(trigger, *b, contact.GetChildIndexB(), *a, contact.GetChildIndexA());
            }
        }
    }
    still.ForEachPair(layers_, [this](const b2Fixture& a, const b2Fixture& b) {
        // Seen from the trigger, the one made first when both are.
        ColliderRecord& recordA = *RecordOf(&a);
        ColliderRecord& recordB = *RecordOf(&b);
        const bool aLeads = recordA.trigger && (!recordB.trigger || recordA.serial < recordB.serial);
        Consider(aLeads ? recordA : recordB, aLeads ? a : b, 0, aLeads ? b : a, 0);
    });
    // Walks the pairs in the order they were found, so events come out in that order too. This
    // must follow both searches, or pairs not yet stamped would exit.
    for (uint32_t slot : order_) {
        Pair& pair = pairs_[slot];
        if (!pair.live) {
            continue;
        }
        if (pair.seen != step) {
            events_.QueueExit(EventKind::TriggerExit, *pair.a, *pair.b);
            Release(slot);
        } else if (pair.entered) {
            pair.entered = false;
            events_.AddTrigger(EventKind::TriggerEnter, *pair.a, *pair.b);
        } else if (EventDispatcher2D::Listens(*pair.a, *pair.b, Component::PhysicsHook::TriggerStay)) {
            events_.AddTrigger(EventKind::TriggerStay, *pair.a, *pair.b);
        }
    }
    // Slots become free only once order_ has lost them, including those EndPairsOf released. If
    // Found reused slot 3 earlier, order_ would hold it twice and its pair would be reported
    // twice.
    if (!released_.empty()) {
        std::erase_if(order_, [this](uint32_t slot) { return !pairs_[slot].live; });
        free_.insert(free_.end(), released_.begin(), released_.end());
        released_.clear();
    }
}

void TriggerTracker2D::Consider(ColliderRecord& trigger, const b2Fixture& own, int32 ownChild,
                                const b2Fixture& other, int32 otherChild) {
    ColliderRecord& candidate = *RecordOf(&other);
    // The layers first: most of what Box2D pairs with a trigger is on a layer it ignores.
    if (&candidate == &trigger || !layers_.Collides(trigger.layer, candidate.layer) ||
        other.GetBody() == own.GetBody() || !own.GetBody()->IsEnabled() || !other.GetBody()->IsEnabled()) {
        return;
    }
    // Two triggers meet in the pass of the one made first.
    if (candidate.trigger && candidate.serial < trigger.serial) {
        return;
    }
    if (!trigger.HasRigidbody() && !candidate.HasRigidbody()) {
        return;
    }
    // The cheap box test spares most distant pairs the index lookup and the exact test.
    if (!b2TestOverlap(own.GetAABB(ownChild), other.GetAABB(otherChild))) {
        return;
    }
    const uint64_t key = PairKey(trigger, candidate);
    const uint32_t slot = index_.Find(key);
    if (slot != PairIndex::kNone && Kept(pairs_[slot], trigger, candidate)) {
        return;
    }
    // A miss ends nothing yet: other shapes of the same two colliders may still overlap in this
    // step. Pass ends the pair if none does.
    if (OverlapTest::Shapes(*own.GetShape(), ownChild, own.GetBody()->GetTransform(), *other.GetShape(),
                            otherChild, other.GetBody()->GetTransform())) {
        if (slot != PairIndex::kNone) {
            pairs_[slot].seen = step_;
        } else {
            Found(trigger, candidate, key);
        }
    }
}

bool TriggerTracker2D::Kept(Pair& pair, const ColliderRecord& a, const ColliderRecord& b) const {
    if (pair.seen == step_) {
        return true;  // found already through another of their shapes
    }
    // Overlapping after the last step, and nothing of either has moved or been rebuilt since.
    const bool unchanged = pair.seen + 1 == step_ && a.HasRigidbody() && b.HasRigidbody() &&
                           a.body->stayedPut && b.body->stayedPut && a.builtAfterStep < pair.seen &&
                           b.builtAfterStep < pair.seen;
    if (unchanged) {
        pair.seen = step_;
    }
    return unchanged;
}

void TriggerTracker2D::Found(ColliderRecord& trigger, ColliderRecord& other, uint64_t key) {
    // The pair is stored by slot number because growing pairs_ can move its elements.
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(pairs_.size());
        pairs_.emplace_back();
    }
    Pair& pair = pairs_[slot];
    const bool triggerFirst = trigger.serial < other.serial;
    pair.a = triggerFirst ? &trigger : &other;
    pair.b = triggerFirst ? &other : &trigger;
    pair.key = key;
    pair.seen = step_;
    pair.live = true;
    // The walk at the end of the same Pass turns this into TriggerEnter, then clears it.
    pair.entered = true;
    index_.Insert(key, slot);
    order_.push_back(slot);
}

void TriggerTracker2D::Release(uint32_t slot) {
    Pair& pair = pairs_[slot];
    // The key goes at once, so the same two colliders can be found as a new pair; the slot itself
    // waits in released_.
    index_.Erase(pair.key);
    pair.live = false;
    released_.push_back(slot);
}

void TriggerTracker2D::EndPairsOf(const ColliderRecord& record) {
    // Release leaves order_ alone, so it can be called inside this loop. Afterwards no live pair
    // points to the record.
    for (uint32_t slot : order_) {
        Pair& pair = pairs_[slot];
        if (pair.live && (pair.a == &record || pair.b == &record)) {
            events_.QueueExit(EventKind::TriggerExit, *pair.a, *pair.b);
            Release(slot);
        }
    }
}

// Forgets the pairs without queueing exits for them.
void TriggerTracker2D::Clear() {
    pairs_.clear();
    order_.clear();
    free_.clear();
    released_.clear();
    index_.Clear();
}

}  // namespace engine::physics2d
