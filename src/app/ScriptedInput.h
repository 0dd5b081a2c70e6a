#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/EngineSystem.h"

namespace app {

// Plays an input script into the frame's input step: stick and button windows per seat, button
// presses by object name at game times, or random stick play for the human seats.
class ScriptedInput final : public engine::EngineSystem {
public:
    // Clicks the active button on the object with that name; false when there is none.
    using Presser = std::function<bool(const std::string& objectName)>;

    ScriptedInput(InputScript script, bool randomSticks, int humanSeats, Presser presser);

    void OnInput() override;

    struct PressResult {
        std::string name;
        float at = 0.0f;
        bool pressed = false;
    };
    const std::vector<PressResult>& Presses() const { return results_; }

private:
    void PlayRandom(float now);

    InputScript script_;
    bool randomSticks_;
    int humanSeats_;
    Presser presser_;
    std::vector<bool> done_;
    std::vector<PressResult> results_;
    std::vector<float> nextChange_;
};

}  // namespace app
