#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/detail/PairIndex.h"

namespace engine::physics2d {

class EventDispatcher2D;
class LayerMatrix;
struct ColliderRecord;

// Box2D's contact filter and listener. The filter applies the layer matrix. The listener folds
// fixture contacts into collider pairs, a pair touching while any of its fixture contacts does;
// contacts with a trigger are left to the trigger pass.
class ContactTracker2D final : public b2ContactFilter, public b2ContactListener {
public:
    ContactTracker2D(const LayerMatrix& layers, EventDispatcher2D& events);

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // After a step: an enter or stay with contact points for every touching pair, an exit for each
    // pair a rebuild left apart.
    void CollectStepEvents();
    // While set, a pair whose last contact goes waits for the next step before it counts as apart:
    // a collider rebuilt in place keeps touching what it touched.
    void SetRebuilding(bool rebuilding) { rebuilding_ = rebuilding; }
    void Clear();

private:
    struct Pair {
        ColliderRecord* a = nullptr;  // the lower serial
        ColliderRecord* b = nullptr;
        uint64_t key = 0;
        std::vector<b2Contact*> contacts;
        bool live = false;
        bool entered = false;     // touched in this step, not reported yet
        bool enterHeard = false;  // someone listened for the enter when it touched
        bool lingering = false;   // lost its contacts to a rebuild
        glm::vec2 enterVelocity{0.0f};
    };

    uint32_t Acquire(ColliderRecord& a, ColliderRecord& b, uint64_t key);
    void Release(uint32_t slot);
    glm::vec2 RelativeVelocity(const Pair& pair, const b2Contact& contact) const;

    const LayerMatrix& layers_;
    EventDispatcher2D& events_;
    std::vector<Pair> pairs_;
    std::vector<uint32_t> order_;  // live slots in the order their pairs first touched
    std::vector<uint32_t> free_;
    std::vector<uint32_t> released_;  // free again once order_ has been compacted
    PairIndex index_;
    bool rebuilding_ = false;
};

}  // namespace engine::physics2d
