#pragma once

#include "app/CommandLine.h"
#include "engine/core/Engine.h"

namespace app {

// Plays the game in a window: from the intro (or --scene) until the window is closed, capped at
// the game's target frame rate with the measured frame time; or, with --screenshot, N frames of
// 1/60 s (off screen when there is no display) with the last one saved as a PNG. It is built into
// the window module with the SDL code (see DesktopModule).
class DesktopRunner {
public:
    static constexpr float kScreenshotFrameTime = 1.0f / 60.0f;

    explicit DesktopRunner(RunOptions options) : options_(std::move(options)) {}

    // Builds the engine and runs; returns the process exit code.
    static int Main(const RunOptions& options);

    int Run(engine::Engine& engine);

private:
    RunOptions options_;
};

}  // namespace app
