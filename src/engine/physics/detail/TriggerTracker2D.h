#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/physics/detail/PairIndex.h"

namespace engine::physics2d {

class EventDispatcher2D;
class LayerMatrix;
class KinematicPairs2D;
struct ColliderRecord;

// Finds trigger pairs after each step, with an exact overlap test at the positions the step left.
// Pairs with a dynamic body come from Box2D's contacts (Box2D keeps one for every pair whose boxes
// meet); pairs of kinematic and static bodies, which Box2D never pairs, from KinematicPairs2D.
// Every pair counts in which one collider belongs to a Rigidbody2D, whatever the body kinds,
// trigger against trigger too.
class TriggerTracker2D {
public:
    TriggerTracker2D(const LayerMatrix& layers, EventDispatcher2D& events);

    // Pairs found for the first time enter, pairs found again stay, pairs not found exit.
    void Pass(const std::vector<ColliderRecord*>& colliders, KinematicPairs2D& still, uint64_t step);
    // The collider leaves the world: its pairs exit now (delivered with the next step's events).
    void EndPairsOf(const ColliderRecord& record);
    void Clear();

private:
    struct Pair {
        ColliderRecord* a = nullptr;  // the lower serial
        ColliderRecord* b = nullptr;
        uint64_t key = 0;
        uint64_t seen = 0;  // the step that last found it
        bool live = false;
        bool entered = false;
    };

    void Consider(ColliderRecord& trigger, const b2Fixture& own, int32 ownChild, const b2Fixture& other,
                  int32 otherChild);
    // The known pair overlaps in this step without testing it: found already, or found in the
    // last step with both bodies where they were and neither collider rebuilt since.
    bool Kept(Pair& pair, const ColliderRecord& a, const ColliderRecord& b) const;
    // A pair met for the first time.
    void Found(ColliderRecord& trigger, ColliderRecord& other, uint64_t key);
    void Release(uint32_t slot);

    const LayerMatrix& layers_;
    EventDispatcher2D& events_;
    std::vector<Pair> pairs_;
    std::vector<uint32_t> order_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> released_;
    PairIndex index_;
    uint64_t step_ = 0;
};

}  // namespace engine::physics2d
