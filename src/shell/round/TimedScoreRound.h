#pragma once

#include <array>
#include <vector>

#include "shell/round/RoundController.h"

namespace shell {

// A score per seat over a fixed time; the highest score in play wins and several seats can share
// first place. The clock loses exactly the game time that passes, whatever the frame rate.
//
// A game sets `time` (the round's length, then the time left) in its constructor, scores through
// AddScore, and may add OnGameOver and OnRoundUpdate.
class TimedScoreRound : public RoundController {
public:
    float time = 60.0f;
    std::vector<engine::Ref<engine::Text>> TimerText;
    std::array<engine::Ref<engine::Text>, kSeats> ColorText;
    int RedValue = 0, BlueValue = 0, GreenValue = 0, YellowValue = 0;
    std::array<int, kSeats> TournamentArray{};
    bool IsRedWin = false, IsBlueWin = false, IsGreenWin = false, IsYellowWin = false;

    static constexpr float kClockPeriod = 0.01667f;

    void Update() final;

    // The one way a round's score changes: `points` (negative to take some away) to a seat in
    // play, only while the round is on; anything else is refused and returns false.
    bool AddScore(int seat, int points);
    int Score(int seat) const;
    const std::array<int, kSeats>& Scores() const { return ColorCount; }

    void UpdateTimer();
    void UpdateScore();
    void GameOver();

protected:
    void OnRoundSetUp() final;
    void OnStartClock() final;
    // The game's own end steps (achievements, spawners off), run after the points are written.
    virtual void OnGameOver() {}
    // Per frame, after the shape's own check of the clock.
    virtual void OnRoundUpdate() {}

private:
    void ShowTime(float seconds);
    std::array<int, kSeats> ColorCount{};
    std::array<bool, kSeats> inPlay_{};
    double lastClockTime_ = 0.0;
    double remaining_ = 0.0;
    float shownTime_ = 0.0f;
};

}  // namespace shell
