/*
 * Keeps a lasting list of collider pairs that may overlap and have a trigger on at least one side,
 * using a Box2D broad phase of its own. Update moves the proxies, lets the broad phase report new
 * pairs through AddPair, then drops pairs that have come apart. pairs_ and known_ must change
 * together, as known_ holds the key of each listed pair.
 */
#include "engine/physics/detail/NonDynamicPairs2D.h"

#include <algorithm>

#include "engine/physics/detail/Records.h"

namespace engine::physics2d {

namespace {

b2AABB BoxOf(const b2Fixture& fixture) {
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
    return box;
}

}  // namespace

uint64_t NonDynamicPairs2D::KeyOf(const TreeEntry& a, const TreeEntry& b) {
    // The smaller proxy goes in the upper half, so 7 with 3 and 3 with 7 give the same key.
    const auto low = static_cast<uint32_t>(std::min(a.proxy, b.proxy));
    const auto high = static_cast<uint32_t>(std::max(a.proxy, b.proxy));
    return (uint64_t(low) << 32) | high;
}

void NonDynamicPairs2D::Add(ColliderRecord& record) {
    if (record.treeIndex != kNotListed) {
        return;
    }
    // Filled before the proxies are made: the broad phase keeps pointers to the entries.
    record.treeEntries.clear();
    for (b2Fixture* fixture : record.fixtures) {
        record.treeEntries.push_back({&record, fixture, b2BroadPhase::e_nullProxy});
    }
    // treeEntries must not grow or move from here until the proxies are destroyed. The new proxies
    // are paired at the next Update.
    for (TreeEntry& entry : record.treeEntries) {
        entry.proxy = broadPhase_.CreateProxy(BoxOf(*entry.fixture), &entry);
    }
    record.treePose = record.body->body->GetTransform();
    record.treeIndex = members_.size();
    members_.push_back(&record);
}

void NonDynamicPairs2D::Remove(ColliderRecord& record) {
    if (record.treeIndex == kNotListed) {
        return;
    }
    // Pairs go first: their keys are computed from the entries, which are cleared below, and Box2D
    // may hand a destroyed proxy's number to a new one.
    std::erase_if(pairs_, [&](const Candidate& pair) {
        if (pair.a->record == &record || pair.b->record == &record) {
            known_.erase(KeyOf(*pair.a, *pair.b));
            return true;
        }
        return false;
    });
    for (const TreeEntry& entry : record.treeEntries) {
        broadPhase_.DestroyProxy(entry.proxy);
    }
    record.treeEntries.clear();
    ColliderRecord* last = members_.back();
    members_[record.treeIndex] = last;
    last->treeIndex = record.treeIndex;
    members_.pop_back();
    record.treeIndex = kNotListed;
}

void NonDynamicPairs2D::Clear() {
    for (ColliderRecord* record : members_) {
        for (const TreeEntry& entry : record->treeEntries) {
            broadPhase_.DestroyProxy(entry.proxy);
        }
        record->treeEntries.clear();
        record->treeIndex = kNotListed;
    }
    members_.clear();
    pairs_.clear();
    known_.clear();
    broadPhase_.UpdatePairs(this);  // empties the move buffer of the proxies just destroyed
}

void NonDynamicPairs2D::Update() {
    for (ColliderRecord* record : members_) {
        const b2Transform& pose = record->body->body->GetTransform();
        if (pose.p == record->treePose.p && pose.q.s == record->treePose.q.s &&
            pose.q.c == record->treePose.q.c) {
            continue;
        }
        const b2Vec2 displacement = pose.p - record->treePose.p;
        record->treePose = pose;
        for (const TreeEntry& entry : record->treeEntries) {
            broadPhase_.MoveProxy(entry.proxy, BoxOf(*entry.fixture), displacement);
        }
    }
    broadPhase_.UpdatePairs(this);
    // The broad phase compares enlarged boxes, so a pair left here is a candidate and not proof of
    // touching. Erasing the key lets the pair be added again if the two meet later.
    std::erase_if(pairs_, [this](const Candidate& pair) {
        if (broadPhase_.TestOverlap(pair.a->proxy, pair.b->proxy)) {
            return false;
        }
        known_.erase(KeyOf(*pair.a, *pair.b));
        return true;
    });
}

void NonDynamicPairs2D::AddPair(void* userDataA, void* userDataB) {
    const auto* a = static_cast<const TreeEntry*>(userDataA);
    const auto* b = static_cast<const TreeEntry*>(userDataB);
    const ColliderRecord& recordA = *a->record;
    const ColliderRecord& recordB = *b->record;
    if (&recordA == &recordB || recordA.body == recordB.body) {
        return;
    }
    // Pairs without a trigger, or with no Rigidbody2D on either side, are turned down. The flags
    // are read when the pair is reported, not again in Update.
    if ((!recordA.trigger && !recordB.trigger) || (!recordA.HasRigidbody() && !recordB.HasRigidbody())) {
        return;
    }
    // The broad phase can report a pair again after one side moves; the insert fails then and no
    // duplicate is listed.
    if (known_.insert(KeyOf(*a, *b)).second) {
        pairs_.push_back({a, b});
    }
}

}  // namespace engine::physics2d
