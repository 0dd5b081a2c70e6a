#pragma once

#include <array>
#include <vector>

#include "shell/round/RoundController.h"

namespace shell {

// A score per seat over a fixed time; the highest score in play wins and several seats can share
// first place. The clock loses exactly the game time that passes, whatever the frame rate.
class TimedScoreRound : public RoundController {
public:
    float roundLength = 60.0f;
    float time = 60.0f;
    std::vector<engine::Ref<engine::Text>> TimerText;
    std::array<engine::Ref<engine::Text>, kSeats> ColorText;
    std::array<int, kSeats> ColorCount{};
    int RedValue = 0, BlueValue = 0, GreenValue = 0, YellowValue = 0;
    std::array<int, kSeats> TournamentArray{};
    bool IsRedWin = false, IsBlueWin = false, IsGreenWin = false, IsYellowWin = false;

    static constexpr float kClockPeriod = 0.01667f;

    void Update() override;

    void UpdateTimer();
    void UpdateScore();
    void GameOver();

protected:
    void OnRoundSetUp() override;
    void OnStartClock() override;
    // The game's own end steps (achievements, spawners off), run after the points are written.
    virtual void OnGameOver() {}

private:
    void ShowTime(float seconds);
    double lastClockTime_ = 0.0;
    double remaining_ = 0.0;
    float shownTime_ = 0.0f;
};

}  // namespace shell
