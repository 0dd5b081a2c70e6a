#pragma once

#include <functional>

namespace engine {

// Holds the window's loop to a frame rate: waits out what is left of each frame and measures the
// real time between frames. Frames are due at fixed intervals, so oversleeping one frame is made
// up by the next; a loop that falls a whole frame behind starts counting afresh.
class FramePacer {
public:
    using Clock = std::function<double()>;        // seconds
    using Sleeper = std::function<void(double)>;  // seconds

    // The steady clock and a thread sleep by default; tests pass their own.
    FramePacer();
    FramePacer(Clock clock, Sleeper sleeper);

    // Waits until the next frame is due at `framesPerSecond` (0 or less: no wait) and returns the
    // seconds since the previous frame began (one frame's worth for the first).
    float NextFrame(int framesPerSecond);

private:
    Clock clock_;
    Sleeper sleeper_;
    bool started_ = false;
    double frameStart_ = 0.0;
    double due_ = 0.0;
};

}  // namespace engine
