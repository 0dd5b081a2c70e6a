#include "engine/physics/detail/TriggerTracker2D.h"

#include <algorithm>

#include "engine/physics/detail/EventDispatcher2D.h"
#include "engine/physics/detail/LayerMatrix.h"
#include "engine/physics/detail/Records.h"

namespace engine::physics2d {

TriggerTracker2D::TriggerTracker2D(const LayerMatrix& layers, EventDispatcher2D& events)
    : layers_(layers), events_(events) {}

void TriggerTracker2D::Pass(const b2World& world, const std::vector<ColliderRecord*>& colliders,
                            uint64_t step) {
    broadPhase_ = &world.GetContactManager().m_broadPhase;
    step_ = step;
    for (ColliderRecord* record : colliders) {
        if (!record->trigger || record->fixtures.empty() || !record->body->body->IsEnabled()) {
            continue;
        }
        trigger_ = record;
        for (const b2Fixture* fixture : record->fixtures) {
            fixture_ = fixture;
            for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
                child_ = child;
                box_ = fixture->GetAABB(child);
                broadPhase_->Query(this, box_);
            }
        }
    }
    trigger_ = nullptr;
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
        } else {
            events_.AddTrigger(EventKind::TriggerStay, *pair.a, *pair.b);
        }
    }
    if (!released_.empty()) {
        std::erase_if(order_, [this](uint32_t slot) { return !pairs_[slot].live; });
        free_.insert(free_.end(), released_.begin(), released_.end());
        released_.clear();
    }
}

bool TriggerTracker2D::QueryCallback(int32 proxyId) {
    const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase_->GetUserData(proxyId));
    const b2Fixture* fixture = proxy->fixture;
    ColliderRecord& other = *RecordOf(fixture);
    ColliderRecord& trigger = *trigger_;
    if (&other == &trigger || fixture->GetBody() == fixture_->GetBody()) {
        return true;
    }
    // Two triggers meet in the pass of the one made first.
    if (other.trigger && other.serial < trigger.serial) {
        return true;
    }
    if (!trigger.HasRigidbody() && !other.HasRigidbody()) {
        return true;
    }
    if (!layers_.Collides(trigger.layer, other.layer) || !b2TestOverlap(box_, proxy->aabb)) {
        return true;
    }
    const uint64_t key = PairKey(trigger, other);
    auto found = index_.find(key);
    if (found != index_.end() && pairs_[found->second].seen == step_) {
        return true;
    }
    if (b2TestOverlap(fixture_->GetShape(), child_, fixture->GetShape(), proxy->childIndex,
                      fixture_->GetBody()->GetTransform(), fixture->GetBody()->GetTransform())) {
        Found(trigger, other, key);
    }
    return true;
}

void TriggerTracker2D::Found(ColliderRecord& trigger, ColliderRecord& other, uint64_t key) {
    auto found = index_.find(key);
    if (found != index_.end()) {
        pairs_[found->second].seen = step_;
        return;
    }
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
    pair.entered = true;
    index_.emplace(key, slot);
    order_.push_back(slot);
}

void TriggerTracker2D::Release(uint32_t slot) {
    Pair& pair = pairs_[slot];
    index_.erase(pair.key);
    pair.live = false;
    released_.push_back(slot);
}

void TriggerTracker2D::EndPairsOf(const ColliderRecord& record) {
    for (uint32_t slot : order_) {
        Pair& pair = pairs_[slot];
        if (pair.live && (pair.a == &record || pair.b == &record)) {
            events_.QueueExit(EventKind::TriggerExit, *pair.a, *pair.b);
            Release(slot);
        }
    }
}

void TriggerTracker2D::Clear() {
    pairs_.clear();
    order_.clear();
    free_.clear();
    released_.clear();
    index_.clear();
}

}  // namespace engine::physics2d
