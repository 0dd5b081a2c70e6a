/*
 * Passes a component's enable, delayed-call and coroutine requests on to the current engine, so
 * the component itself holds no timers or routines. Engine::Current() is looked up on each call,
 * so an engine must exist by then.
 */
#include "engine/core/Component.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    Engine::Current().GetWorld().SetEnabled(*this, enabled);
}

void Component::ScheduleCall(const MethodKey& key, std::function<void()> call, float delay, float period) {
    Engine& engine = Engine::Current();
    // The sequence number breaks ties: of two items due at the same time, the engine runs the
    // lower number first.
    engine.Calls().Add(*this, key, std::move(call), delay, period, engine.NextSequence());
}

void Component::CancelCalls(const MethodKey& key, bool matchKey) {
    Engine::Current().Calls().Cancel(*this, key, matchKey);
}

bool Component::HasCalls(const MethodKey& key, bool matchKey) const {
    return Engine::Current().Calls().Has(*this, key, matchKey);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    Engine::Current().Routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    Engine::Current().Routines().StopOwnedBy(*this);
}

}  // namespace engine
