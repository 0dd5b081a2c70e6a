#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
struct TimeState;

struct RoutineRecord {
    uint64_t id = 0;
    Ref<Component> owner;
    const Component* ownerAddress = nullptr;
    Routine::Handle coroutine;
    RoutineScheduler* scheduler = nullptr;
    WaitKind wait = WaitKind::None;
    double due = 0.0;
    int64_t suspendFrame = 0;
    uint64_t sequence = 0;
    std::function<bool()> condition;
    uint64_t otherRoutine = 0;
    bool running = false;
    bool stopRequested = false;
};

// Runs the routines of every component: starts them, parks them on their waits and resumes them at
// the frame's matching step.
class RoutineScheduler {
public:
    RoutineScheduler(const TimeState& time, uint64_t& sequence) : time_(time), sequence_(sequence) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopOwnedBy(const Component& owner);
    void Clear();
    bool IsAlive(uint64_t id) const { return records_.count(id) != 0; }
    size_t Count() const { return records_.size(); }

    void Suspend(RoutineRecord& record, WaitKind kind, double seconds, std::function<bool()> condition,
                 uint64_t otherRoutine);

    // Waits that are over now: time, next frame, conditions, other routines.
    void CollectDue(std::vector<DueItem>& due) const;
    void Resume(uint64_t id);
    void ResumeAll(WaitKind kind);

private:
    void Destroy(uint64_t id);

    const TimeState& time_;
    uint64_t& sequence_;
    uint64_t nextId_ = 1;
    std::unordered_map<uint64_t, std::unique_ptr<RoutineRecord>> records_;
    std::vector<std::pair<uint64_t, uint64_t>> waiting_;  // (sequence, id), reused by ResumeAll
};

}  // namespace engine
