#pragma once

#include <cstdint>

namespace engine {

// Whether something due at `due` is due at `now`: exact multiples of the frame time fall due on
// time despite rounding.
inline bool IsDue(double due, double now) {
    return due <= now + 1e-7;
}

// The engine's clocks. `Time` below reads them for game code.
struct TimeState {
    double time = 0.0;          // scaled seconds since start (the fixed-step time inside physics steps)
    double frameTime = 0.0;     // scaled seconds at the start of this frame
    double fixedTime = 0.0;     // scaled seconds of the physics steps taken
    double unscaledTime = 0.0;  // real seconds of the frames run
    float deltaTime = 0.0f;     // scaled frame time; the fixed step inside physics steps
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static float TimeSinceStart();  // scaled seconds
    static double TimeSinceStartPrecise();
    static float UnscaledTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int64_t FrameCount();
    static bool InFixedStep();
};

}  // namespace engine
