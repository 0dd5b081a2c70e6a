#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::physics2d {

class EventDispatcher2D;
class LayerMatrix;
struct ColliderRecord;

// Finds trigger pairs after each step: the broad-phase neighbours of every trigger, then an exact
// overlap test. Box2D alone reports sensors only against dynamic bodies; here every pair counts in
// which one collider belongs to a Rigidbody2D, whatever the body kinds, trigger against trigger too.
class TriggerTracker2D {
public:
    TriggerTracker2D(const LayerMatrix& layers, EventDispatcher2D& events);

    // Pairs found for the first time enter, pairs found again stay, pairs not found exit.
    void Pass(const b2World& world, const std::vector<ColliderRecord*>& colliders, uint64_t step);
    // The collider leaves the world: its pairs exit now (delivered with the next step's events).
    void EndPairsOf(const ColliderRecord& record);
    void Clear();

    // Broad-phase callback.
    bool QueryCallback(int32 proxyId);

private:
    struct Pair {
        ColliderRecord* a = nullptr;  // the lower serial
        ColliderRecord* b = nullptr;
        uint64_t key = 0;
        uint64_t seen = 0;  // the step that last found it
        bool live = false;
        bool entered = false;
    };

    void Found(ColliderRecord& trigger, ColliderRecord& other, uint64_t key);
    void Release(uint32_t slot);

    const LayerMatrix& layers_;
    EventDispatcher2D& events_;
    std::vector<Pair> pairs_;
    std::vector<uint32_t> order_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> released_;
    std::unordered_map<uint64_t, uint32_t> index_;

    // The query in progress.
    const b2BroadPhase* broadPhase_ = nullptr;
    ColliderRecord* trigger_ = nullptr;
    const b2Fixture* fixture_ = nullptr;
    int32 child_ = 0;
    b2AABB box_{};
    uint64_t step_ = 0;
};

}  // namespace engine::physics2d
