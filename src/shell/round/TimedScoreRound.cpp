#include "shell/round/TimedScoreRound.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "shell/round/RunReport.h"

namespace shell {

void TimedScoreRound::OnRoundSetUp() {
    inPlay_ = SeatsInPlay();
    ShowTime(time);
}

bool TimedScoreRound::AddScore(int seat, int points) {
    if (!IsStart || IsGameOver || seat < 0 || seat >= kSeats || !inPlay_[static_cast<size_t>(seat)]) {
        return false;
    }
    ColorCount[static_cast<size_t>(seat)] += points;
    UpdateScore();
    return true;
}

int TimedScoreRound::Score(int seat) const {
    return seat >= 0 && seat < kSeats ? ColorCount[static_cast<size_t>(seat)] : 0;
}

void TimedScoreRound::ShowTime(float seconds) {
    const std::string shown = std::to_string(static_cast<int>(std::trunc(seconds)));
    for (const engine::Ref<engine::Text>& text : TimerText) {
        if (text.IsValid()) {
            text->SetText(shown);
        }
    }
}

void TimedScoreRound::OnStartClock() {
    lastClockTime_ = engine::Time::TimeSinceStartPrecise();
    remaining_ = time;
    shownTime_ = time;
    InvokeRepeating(&TimedScoreRound::UpdateTimer, 0.0f, kClockPeriod);
}

void TimedScoreRound::UpdateTimer() {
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

void TimedScoreRound::Update() {
    if (time <= 0.0f && !IsGameOver) {
        time = 0.0f;
        IsGameOver = true;
        GameOver();
        ShowTime(0.0f);
    }
    OnRoundUpdate();
}

void TimedScoreRound::UpdateScore() {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (ColorText[seat].IsValid()) {
            ColorText[seat]->SetText(std::to_string(ColorCount[seat]));
        }
    }
    RedValue = ColorCount[0];
    BlueValue = ColorCount[1];
    GreenValue = ColorCount[2];
    YellowValue = ColorCount[3];
}

void TimedScoreRound::GameOver() {
    IsStart = false;
    IsGameOver = true;
    if (GameOverPanel.IsValid()) {
        GameOverPanel->SetActive(true);
    }
    StopMusic();
    SwitchOffControls();
    IsCups = engine::Settings::GetInt("IsCups");
    TournamentArray = ColorCount;
    std::sort(TournamentArray.begin(), TournamentArray.end(), std::greater<>());
    UpdateScore();
    const std::array<int, kSeats> values = {RedValue, BlueValue, GreenValue, YellowValue};
    const RoundResult result = TimedRoundPoints(values, SeatsInPlay(), IsCups);
    IsRedWin = result.points[0].has_value() || result.winners[0];
    IsBlueWin = result.points[1].has_value() || result.winners[1];
    IsGreenWin = result.points[2].has_value() || result.winners[2];
    IsYellowWin = result.points[3].has_value() || result.winners[3];
    ApplyResult(result, "timed");
    shell::RunReport::AddToOutcome("scores", values);
    SetAllMoving(ActivePlayers, false);
    OnGameOver();
    EndSequence();
}

}  // namespace shell
