/*
 * Stores delayed calls in a map by id and runs them in two steps. CollectDue only lists what is
 * due, so the caller can sort it together with other work; Fire then looks each id up again,
 * because a call that ran earlier may have removed it.
 */
#include "engine/core/DelayedCalls.h"

#include <utility>

#include "engine/core/Time.h"

namespace engine {

void DelayedCalls::Add(Component& owner, const MethodKey& key, std::function<void()> call, float delay,
                       float period, uint64_t sequence) {
    // The Ref tells Fire whether the owner is still valid; the plain address is only ever
    // compared, to find an owner's calls.
    Call entry{Ref<Component>(&owner), &owner, key, std::move(call), time_.time + delay, period, sequence};
    calls_.emplace(nextId_++, std::move(entry));
}

void DelayedCalls::Cancel(const Component& owner, const MethodKey& key, bool matchKey) {
    std::erase_if(calls_, [&](const auto& item) {
        return item.second.ownerAddress == &owner && (!matchKey || item.second.key == key);
    });
}

bool DelayedCalls::Has(const Component& owner, const MethodKey& key, bool matchKey) const {
    for (const auto& [id, entry] : calls_) {
        if (entry.ownerAddress == &owner && (!matchKey || entry.key == key)) {
            return true;
        }
    }
    return false;
}

void DelayedCalls::RemoveOwnedBy(const Component& owner) {
    std::erase_if(calls_, [&](const auto& item) { return item.second.ownerAddress == &owner; });
}

void DelayedCalls::CollectDue(std::vector<DueItem>& due) const {
    for (const auto& [id, entry] : calls_) {
        if (IsDue(entry.due, time_.time) && entry.lastFiredFrame < time_.frameCount) {
            due.push_back(DueItem{entry.due, entry.sequence, false, id});
        }
    }
}

bool DelayedCalls::Fire(uint64_t id, uint64_t nextSequence) {
    auto found = calls_.find(id);
    if (found == calls_.end()) {
        return false;
    }
    Call& entry = found->second;
    if (!entry.owner.IsValid()) {
        calls_.erase(found);
        return false;
    }
    if (entry.period < 0.0f) {
        // Moved out and erased before it runs, so the call may cancel or schedule calls without
        // destroying the function being executed.
        const std::function<void()> call = std::move(entry.call);
        calls_.erase(found);
        call();
        return true;
    }
    // At most once a frame: a late repeating call fires on each following frame, never in bursts.
    entry.lastFiredFrame = time_.frameCount;
    // Counts from the old due time, not from now, so lateness does not add up: due at 1.0 with
    // period 0.5 and fired at 1.1, it is next due at 1.5.
    entry.due += entry.period;
    entry.sequence = nextSequence;
    // Lent to the call while it runs, which may cancel it or add calls; it goes back, even when
    // the call throws, unless it was cancelled meanwhile.
    struct Loan {
        std::unordered_map<uint64_t, Call>& calls;
        uint64_t id;
        std::function<void()> call;
        ~Loan() {
            if (auto still = calls.find(id); still != calls.end()) {
                still->second.call = std::move(call);
            }
        }
    };
    const Loan loan{calls_, id, std::move(entry.call)};
    loan.call();
    return true;
}

}  // namespace engine
