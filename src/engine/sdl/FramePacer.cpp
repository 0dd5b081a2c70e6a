/*
 * Sleeps until each frame's due time and returns the time measured between frame starts, sleep
 * included. The first call never waits.
 */
#include "engine/sdl/FramePacer.h"

#include <chrono>
#include <thread>

namespace engine {

namespace {

constexpr float kFirstFrame = 1.0f / 60.0f;

}  // namespace

FramePacer::FramePacer()
    : FramePacer(
          [] {
              return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
                  .count();
          },
          [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }) {}

FramePacer::FramePacer(Clock clock, Sleeper sleeper)
    : clock_(std::move(clock)), sleeper_(std::move(sleeper)) {}

float FramePacer::NextFrame(int framesPerSecond) {
    const double period = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0.0;
    if (!started_) {
        started_ = true;
        frameStart_ = clock_();
        due_ = frameStart_ + period;
        return framesPerSecond > 0 ? static_cast<float>(period) : kFirstFrame;
    }
    double now = clock_();
    if (period > 0.0 && now < due_) {
        sleeper_(due_ - now);
        now = clock_();
    }
    const float elapsed = static_cast<float>(now - frameStart_);
    frameStart_ = now;
    // With a period of 0.02 and a frame due at 1.00, waking at 1.005 sets the next to 1.02, so the
    // delay is made up. Waking at 1.03 sets it to 1.05, so missed frames are not rushed through.
    due_ = now - due_ > period ? now + period : due_ + period;
    return elapsed;
}

}  // namespace engine
