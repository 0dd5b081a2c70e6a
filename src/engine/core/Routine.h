#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;
struct RoutineRecord;

// Names a started routine; StopCoroutine takes it, and a routine can co_await it to wait for the
// other one to end. A default handle names nothing.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

// The return type of a routine: a C++20 coroutine that a component starts with StartCoroutine.
//   Routine KnightsPlayer::ResetHit() { co_await WaitForSeconds(0.2f); ... }
class Routine {
public:
    struct promise_type {
        RoutineRecord* record = nullptr;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, nullptr); }

private:
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = nullptr;
        }
    }
    Handle handle_;
};

// What a routine waits for. Each awaiter hands the wait to the scheduler that runs the routine.
enum class WaitKind {
    None,
    ScaledTime,
    RealTime,
    NextFrame,
    FixedUpdate,
    EndOfFrame,
    Condition,
    OtherRoutine
};

namespace detail {
void SuspendRoutine(Routine::Handle handle, WaitKind kind, double seconds, std::function<bool()> condition,
                    uint64_t otherRoutine);
}  // namespace detail

// Resumes after `seconds` of scaled game time; stands still while the time scale is 0. A wait of 0
// still resumes on a later frame.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const {
        detail::SuspendRoutine(handle, WaitKind::ScaledTime, seconds, {}, 0);
    }
    void await_resume() const noexcept {}
};

// Resumes after `seconds` of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const {
        detail::SuspendRoutine(handle, WaitKind::RealTime, seconds, {}, 0);
    }
    void await_resume() const noexcept {}
};

// Resumes after the updates of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const {
        detail::SuspendRoutine(handle, WaitKind::NextFrame, 0.0, {}, 0);
    }
    void await_resume() const noexcept {}
};

// Resumes after the next physics step and its callbacks.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const {
        detail::SuspendRoutine(handle, WaitKind::FixedUpdate, 0.0, {}, 0);
    }
    void await_resume() const noexcept {}
};

// Resumes at the very end of the frame, after destroys and a scene load.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const {
        detail::SuspendRoutine(handle, WaitKind::EndOfFrame, 0.0, {}, 0);
    }
    void await_resume() const noexcept {}
};

// Resumes, checked once a frame after the updates, when the condition holds (a web request done).
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle handle) const {
        detail::SuspendRoutine(handle, WaitKind::Condition, 0.0, condition, 0);
    }
    void await_resume() const noexcept {}
};

// Lets a routine wait for another one to finish (or be stopped).
struct RoutineAwaiter {
    RoutineHandle other;
    bool await_ready() const;
    void await_suspend(Routine::Handle handle) const {
        detail::SuspendRoutine(handle, WaitKind::OtherRoutine, 0.0, {}, other.id);
    }
    void await_resume() const noexcept {}
};
inline RoutineAwaiter operator co_await(RoutineHandle handle) {
    return RoutineAwaiter{handle};
}

}  // namespace engine
