/*
 * Keeps one score per seat, indexed Red, Blue, Green, Yellow. AddScore changes the array and
 * UpdateScore copies it into the texts and the four named values. GameOver works from those named
 * values to the points, the outcome and the end sequence.
 */
#include "shell/round/TimedScoreRound.h"

#include <algorithm>
#include <functional>

#include "engine/core/Services.h"
#include "shell/round/RunReport.h"

namespace shell {

void TimedScoreRound::OnRoundSetUp() {
    ClockedRound::OnRoundSetUp();
    // AddScore checks this copy, taken once at set-up, while GameOver asks for the seats again.
    inPlay_ = SeatsInPlay();
}

bool TimedScoreRound::AddScore(int seat, int points) {
    // The range tests come before the array access, which relies on them for a valid index.
    if (!IsStart || IsGameOver || seat < 0 || seat >= kSeats || !inPlay_[static_cast<size_t>(seat)]) {
        return false;
    }
    // The sum is not clamped: a score of 2 with -5 points becomes -3.
    ColorCount[static_cast<size_t>(seat)] += points;
    UpdateScore();
    return true;
}

int TimedScoreRound::Score(int seat) const {
    return seat >= 0 && seat < kSeats ? ColorCount[static_cast<size_t>(seat)] : 0;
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
    // Only the copy is sorted, highest first, so ColorCount stays in seat order: {3, 7, 0, 5}
    // gives {7, 5, 3, 0}.
    std::sort(TournamentArray.begin(), TournamentArray.end(), std::greater<>());
    // Has to run before the next line, which reads the named values it fills.
    UpdateScore();
    const std::array<int, kSeats> values = {RedValue, BlueValue, GreenValue, YellowValue};
    const RoundResult result = TimedRoundPoints(values, SeatsInPlay(), IsCups);
    // has_value asks whether points were given at all, so a seat with 0 points written is flagged
    // too, not just a winner.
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
