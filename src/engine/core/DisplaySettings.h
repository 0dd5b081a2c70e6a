#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

// The frame-rate and quality settings the game asks for at start-up, which the window applies:
// its loop caps frames at the target rate, and waits for the display's vertical sync when the game
// or the player (--vsync) asks. Headless runs keep them and ignore them. Reached through
// DisplaySettings::Get().
class DisplaySettings final : public EngineSystem {
public:
    static constexpr int kDefaultFrameRate = 60;

    static DisplaySettings& Get();

    // 0 or less: the window's default, 60.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond);
    // The cap the window's loop uses.
    int FrameRateCap() const { return targetFrameRate_ > 0 ? targetFrameRate_ : kDefaultFrameRate; }

    // 0: do not wait for the vertical sync; 1 or more: wait for it. Negative values are refused.
    int VSyncCount() const { return vSyncCount_; }
    void SetVSyncCount(int count);

    // Multisampling: 0 (off) is all the 2D renderer does; other values are logged and drawn as 0.
    int AntiAliasing() const { return antiAliasing_; }
    void SetAntiAliasing(int samples);

private:
    int targetFrameRate_ = kDefaultFrameRate;
    int vSyncCount_ = 0;
    int antiAliasing_ = 0;
};

}  // namespace engine
