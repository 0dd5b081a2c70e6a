#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace app {

// Plays the game without a window at a fixed 1/60 s frame: from the intro (or --scene) until
// --run-seconds of game time have passed or --until-scene has loaded, then reports the run.
class HeadlessRunner {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    // Game time can stand still (a pause); the run still ends after this much real frame time.
    static constexpr float kRealTimeFactor = 4.0f;
    static constexpr float kDefaultSeconds = 30.0f;

    // The log is captured from here on: make the runner before the engine is prepared, so the
    // settings store's and the data folder's messages reach the report too.
    explicit HeadlessRunner(RunOptions options) : options_(std::move(options)) {}

    // Returns the process exit code; the report is in Report().
    int Run(engine::Engine& engine);
    const nlohmann::ordered_json& Report() const { return report_; }

private:
    RunOptions options_;
    engine::LogCapture log_;
    nlohmann::ordered_json report_;
};

// Clicks the active, interactable button on the object with that name.
bool PressButtonByName(const std::string& objectName);

}  // namespace app
