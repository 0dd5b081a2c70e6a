#include "shell/round/ClockedRound.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"

namespace shell {

void ClockedRound::OnRoundSetUp() {
    ShowTime(time);
}

void ClockedRound::ShowTime(float seconds) {
    const std::string shown = std::to_string(static_cast<int>(std::trunc(seconds)));
    for (const engine::Ref<engine::Text>& text : TimerText) {
        if (text.IsValid()) {
            text->SetText(shown);
        }
    }
}

void ClockedRound::OnStartClock() {
    if (!options.timeLimit) {
        return;
    }
    lastClockTime_ = engine::Time::TimeSinceStartPrecise();
    remaining_ = time;
    shownTime_ = time;
    InvokeRepeating(&ClockedRound::UpdateTimer, 0.0f, kClockPeriod);
}

void ClockedRound::UpdateTimer() {
    if (IsGameOver) {
        return;
    }
    // The game time since the last step, not the call period: a late or skipped call loses nothing.
    // Counted in double so that thousands of small steps add up exactly; a game that sets `time`
    // itself (a bonus) is followed.
    if (time != shownTime_) {
        remaining_ = time;
    }
    const double now = engine::Time::TimeSinceStartPrecise();
    remaining_ -= now - lastClockTime_;
    lastClockTime_ = now;
    time = static_cast<float>(remaining_);
    shownTime_ = time;
    ShowTime(time);
}

void ClockedRound::Update() {
    if (options.timeLimit && time <= 0.0f && !IsGameOver) {
        time = 0.0f;
        IsGameOver = true;
        GameOver();
        ShowTime(0.0f);
    }
    OnRoundUpdate();
}

}  // namespace shell
