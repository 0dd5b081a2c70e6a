#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

struct TimeState;

// One entry of the frame's list of things that are due: a delayed call or a waiting routine.
struct DueItem {
    double due;
    uint64_t sequence;
    bool isRoutine;
    uint64_t id;
};

// Delayed and repeating calls of member functions, in scaled time.
class DelayedCalls {
public:
    explicit DelayedCalls(const TimeState& time) : time_(time) {}

    void Add(Component& owner, const MethodKey& key, std::function<void()> call, float delay, float period,
             uint64_t sequence);
    void Cancel(const Component& owner, const MethodKey& key, bool matchKey);
    bool Has(const Component& owner, const MethodKey& key, bool matchKey) const;
    void RemoveOwnedBy(const Component& owner);
    void Clear() { calls_.clear(); }

    // Calls due now that have not fired in this frame.
    void CollectDue(std::vector<DueItem>& due) const;
    // Runs one call, rescheduling a repeating one. Returns false if it is gone.
    bool Fire(uint64_t id, uint64_t nextSequence);

    size_t Count() const { return calls_.size(); }

private:
    struct Call {
        Ref<Component> owner;
        const Component* ownerAddress;
        MethodKey key;
        std::function<void()> call;
        double due;
        float period;  // below 0 for a single call
        uint64_t sequence;
        int64_t lastFiredFrame = -1;
    };

    const TimeState& time_;
    uint64_t nextId_ = 1;
    std::unordered_map<uint64_t, Call> calls_;
};

}  // namespace engine
