/*
 * Keeps each started coroutine in a heap record under its id and moves it between waiting and
 * running. Start registers a routine and runs it at once to its first wait, where SuspendRoutine
 * leads to Suspend, which notes what the wait is for. Later CollectDue lists the records whose
 * wait is over, or ResumeAll picks those of one wait kind, and Resume runs a routine on to its
 * next wait or its end. Stop, Resume and Destroy look the id up afresh, so an id whose routine has
 * ended is simply skipped.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Assert.h"
#include "engine/platform/Log.h"

namespace engine {

namespace detail {

// Reaches the scheduler through the record that Start stored in the promise, so the caller needs
// only the coroutine handle.
void SuspendRoutine(Routine::Handle handle, WaitKind kind, double seconds, std::function<bool()> condition,
                    uint64_t otherRoutine) {
    RoutineRecord* record = handle.promise().record;
    ENGINE_ASSERT(record != nullptr, "a routine waits before it was started with StartCoroutine");
    record->scheduler->Suspend(*record, kind, seconds, std::move(condition), otherRoutine);
}

}  // namespace detail

// Waiting on an empty handle or on a routine that has already ended does not suspend; the waiting
// routine carries straight on.
bool RoutineAwaiter::await_ready() const {
    return !other || !Engine::Current().Routines().IsAlive(other.id);
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

// The first stretch runs inside this call, so the returned handle may belong to a routine that is
// already over, and an exception thrown there leaves through Start.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle coroutine = routine.Release();
    ENGINE_ASSERT(static_cast<bool>(coroutine), "StartCoroutine needs a routine that was not started yet");
    if (!owner.GetGameObject().ActiveInHierarchy() || owner.GetGameObject().IsDestroying()) {
        Log::Warning("routine not started: object \"" + owner.Name() + "\" is inactive");
        // Release handed the frame to this function, so an early return has to destroy it.
        coroutine.destroy();
        return {};
    }
    auto record = std::make_unique<RoutineRecord>();
    record->id = nextId_++;
    record->owner = Ref<Component>(&owner);
    record->ownerAddress = &owner;
    record->coroutine = coroutine;
    record->scheduler = this;
    // The promise's record and the map entry must both be set before Resume: the first wait reads
    // the one, and Resume finds the routine by the other.
    coroutine.promise().record = record.get();
    const uint64_t id = record->id;
    records_.emplace(id, std::move(record));
    Resume(id);
    return RoutineHandle{id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto found = records_.find(handle.id);
    if (found == records_.end()) {
        return;
    }
    // A routine can stop itself, and a coroutine may be destroyed only while it is suspended.
    if (found->second->running) {
        found->second->stopRequested = true;  // destroyed as soon as it yields control back
    } else {
        Destroy(handle.id);
    }
}

void RoutineScheduler::StopOwnedBy(const Component& owner) {
    // Ids are gathered first because Stop can erase from records_, which would invalidate the
    // iterator of the loop above.
    std::vector<uint64_t> owned;
    for (const auto& [id, record] : records_) {
        if (record->ownerAddress == &owner) {
            owned.push_back(id);
        }
    }
    for (uint64_t id : owned) {
        Stop(RoutineHandle{id});
    }
}

void RoutineScheduler::Clear() {
    // begin() is taken anew each round, since destroying one frame may remove further records.
    while (!records_.empty()) {
        Destroy(records_.begin()->first);
    }
}

void RoutineScheduler::Suspend(RoutineRecord& record, WaitKind kind, double seconds,
                               std::function<bool()> condition, uint64_t otherRoutine) {
    record.wait = kind;
    record.suspendFrame = time_.frameCount;
    record.sequence = sequence_++;
    record.condition = std::move(condition);
    record.otherRoutine = otherRoutine;
    // The due time is on the clock that CollectDue compares with: a 2 second scaled wait begun at
    // time 10 is due at 12.
    switch (kind) {
        case WaitKind::ScaledTime:
            record.due = time_.time + seconds;
            break;
        case WaitKind::RealTime:
            record.due = time_.unscaledTime + seconds;
            break;
        default:
            record.due = time_.time;
            break;
    }
}

void RoutineScheduler::CollectDue(std::vector<DueItem>& due) const {
    constexpr double kAfterScaled = std::numeric_limits<double>::max();
    for (const auto& [id, record] : records_) {
        // A wait that began in this frame is not looked at until the next one. Even a wait of 0
        // seconds begun in frame 10 ends in frame 11 at the earliest, so a looping routine cannot
        // run endlessly within one frame.
        if (record->running || record->suspendFrame >= time_.frameCount) {
            continue;
        }
        switch (record->wait) {
            case WaitKind::ScaledTime:
                if (IsDue(record->due, time_.time)) {
                    due.push_back(DueItem{record->due, record->sequence, true, id});
                }
                break;
            case WaitKind::RealTime:
                // Real-time waits run after the scaled ones; their order among themselves is by sequence.
                if (IsDue(record->due, time_.unscaledTime)) {
                    due.push_back(DueItem{kAfterScaled, record->sequence, true, id});
                }
                break;
            case WaitKind::NextFrame:
                due.push_back(DueItem{record->due, record->sequence, true, id});
                break;
            case WaitKind::Condition:
                // The condition runs in the middle of the walk over records_, so it must not start
                // or stop routines.
                if (record->condition && record->condition()) {
                    due.push_back(DueItem{time_.time, record->sequence, true, id});
                }
                break;
            case WaitKind::OtherRoutine:
                if (!IsAlive(record->otherRoutine)) {
                    due.push_back(DueItem{time_.time, record->sequence, true, id});
                }
                break;
            default:
                break;
        }
    }
}

void RoutineScheduler::ResumeAll(WaitKind kind) {
    // Runs at least once a frame: the list keeps its storage.
    std::vector<std::pair<uint64_t, uint64_t>> waiting = std::move(waiting_);
    waiting.clear();
    // The list is a snapshot: a routine that waits for the same kind again during this pass is
    // left for the next call.
    for (const auto& [id, record] : records_) {
        if (record->wait == kind && !record->running) {
            waiting.emplace_back(record->sequence, id);
        }
    }
    // The map has no useful order; sorting by sequence resumes first whoever began to wait first.
    std::sort(waiting.begin(), waiting.end());
    for (const auto& [sequence, id] : waiting) {
        Resume(id);
    }
    waiting_ = std::move(waiting);
}

void RoutineScheduler::Resume(uint64_t id) {
    auto found = records_.find(id);
    if (found == records_.end()) {
        return;
    }
    RoutineRecord& record = *found->second;
    Component* owner = record.owner.Get();
    if (owner == nullptr || owner->GetGameObject().IsDestroying()) {
        Destroy(id);
        return;
    }
    // The old wait is cleared before resuming, because the routine's next wait writes these same
    // fields during resume().
    record.wait = WaitKind::None;
    record.condition = nullptr;
    record.running = true;
    record.coroutine.resume();
    record.running = false;
    // The error is copied out because the promise is destroyed with the frame; after Destroy,
    // record is dangling too.
    std::exception_ptr error = record.coroutine.promise().error;
    if (record.coroutine.done() || record.stopRequested || error) {
        Destroy(id);
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

void RoutineScheduler::Destroy(uint64_t id) {
    auto found = records_.find(id);
    if (found == records_.end()) {
        return;
    }
    // Take the record out first: destroying the frame runs destructors that may stop other routines.
    std::unique_ptr<RoutineRecord> record = std::move(found->second);
    records_.erase(found);
    // By now IsAlive is false for this id, and a Stop on it from a destructor does nothing.
    record->coroutine.destroy();
}

}  // namespace engine
