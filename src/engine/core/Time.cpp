/*
 * Gives game code the current engine's clocks: the getters read its TimeState afresh on each call,
 * and the time scale is the one value that can be set from here.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
const TimeState& State() {
    return Engine::Current().GetTime();
}
}  // namespace

float Time::DeltaTime() {
    return State().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::FixedDeltaTime() {
    return State().fixedDeltaTime;
}
// A float gets coarse as the run goes on: past 65536 seconds its steps are about 0.008. The
// precise variant keeps the double.
float Time::TimeSinceStart() {
    return static_cast<float>(State().time);
}
double Time::TimeSinceStartPrecise() {
    return State().time;
}
float Time::UnscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::TimeScale() {
    return State().timeScale;
}
int64_t Time::FrameCount() {
    return State().frameCount;
}
bool Time::InFixedStep() {
    return State().inFixedStep;
}

void Time::SetTimeScale(float scale) {
    // Written as a negated range test so that NaN, which fails every comparison, is refused as
    // well.
    if (!(scale >= 0.0f && scale <= 100.0f)) {
        Log::Error("time scale " + std::to_string(scale) + " is outside 0-100; ignored");
        return;
    }
    Engine::Current().GetTime().timeScale = scale;
}

}  // namespace engine
