/*
 * Feeds scripted or random play into the engine's input under InputSource::Script. Each OnInput
 * first sets sticks and buttons, from the script's time windows or from PlayRandom, then fires the
 * named presses that have come due, in both modes. A press is tried once and its result kept for
 * Presses, which HeadlessRunner reads after the run.
 */
#include "app/ScriptedInput.h"

#include <algorithm>

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"

namespace app {

using engine::InputSource;
using engine::InputSystem;

ScriptedInput::ScriptedInput(InputScript script, bool randomSticks, int humanSeats, Presser presser)
    : script_(std::move(script)),
      randomSticks_(randomSticks),
      humanSeats_(std::clamp(humanSeats, 0, engine::kSeatCount)),
      presser_(std::move(presser)),
      done_(script_.presses.size(), false),
      nextChange_(engine::kSeatCount, 0.0f) {
    // Presses due in the same frame fire in time order, and equal times keep the script's order.
    // done_ goes by index, so the list must not be reordered once presses have started.
    std::stable_sort(
        script_.presses.begin(), script_.presses.end(),
        [](const ScriptedPress& a, const ScriptedPress& b) { return a.atSeconds < b.atSeconds; });
}

void ScriptedInput::OnInput() {
    // Real time since the start, so that a script acts during a pause or a video card too.
    const float now = engine::Time::UnscaledTime();
    InputSystem& input = InputSystem::Get();
    if (randomSticks_) {
        PlayRandom(now);
    } else {
        // Every seat is written in each frame, so a stick returns to zero once its window is over.
        // A window from 1 to 2 s holds at 1.0 and is released at 2.0. Where windows overlap, the
        // last stick entry wins, while one open button window is enough to hold.
        for (int seat = 0; seat < engine::kSeatCount; ++seat) {
            glm::vec2 stick(0.0f);
            for (const ScriptedStick& entry : script_.sticks) {
                if (entry.seat == seat && now >= entry.from && now < entry.to) {
                    stick = entry.value;
                }
            }
            input.SetStick(seat, InputSource::Script, stick);
            bool held = false;
            for (const ScriptedButton& entry : script_.buttons) {
                held = held || (entry.seat == seat && now >= entry.from && now < entry.to);
            }
            input.SetButton(seat, InputSource::Script, held);
        }
    }
    for (size_t i = 0; i < script_.presses.size(); ++i) {
        const ScriptedPress& press = script_.presses[i];
        if (done_[i] || now < press.atSeconds) {
            continue;
        }
        // Marked before the attempt, so a press that finds no button is logged and not retried.
        done_[i] = true;
        const bool pressed = presser_ && presser_(press.objectName);
        if (!pressed) {
            engine::Log::Warning("no active button \"" + press.objectName + "\" to press at " +
                                 std::to_string(press.atSeconds) + " s");
        }
        results_.push_back(PressResult{press.objectName, press.atSeconds, pressed});
    }
}

void ScriptedInput::PlayRandom(float now) {
    InputSystem& input = InputSystem::Get();
    for (int seat = 0; seat < humanSeats_; ++seat) {
        if (now < nextChange_[seat]) {
            continue;
        }
        // The times start at 0, so each seat picks at once and then holds its choice. At 2.0 s, a
        // draw of 0.5 puts the next change at 2.5 s.
        nextChange_[seat] = now + engine::Random::Range(0.3f, 1.2f);
        // Mostly push somewhere, sometimes let go (a tap or a charge in many games).
        if (engine::Random::Value() < 0.25f) {
            input.SetStick(seat, InputSource::Script, glm::vec2(0.0f));
            input.SetButton(seat, InputSource::Script, false);
        } else {
            const float angle = engine::Random::Range(0.0f, 6.2831853f);
            input.SetStick(seat, InputSource::Script, {std::cos(angle), std::sin(angle)});
            input.SetButton(seat, InputSource::Script, engine::Random::Value() < 0.5f);
        }
    }
}

}  // namespace app
