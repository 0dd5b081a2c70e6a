#pragma once

#include <vector>

#include "shell/round/RoundController.h"

namespace shell {

// The clock of the timed and team shapes: `time` is the round's length until the game starts,
// then the time left. It loses exactly the game time that passes, whatever the frame rate, and
// the round ends (GameOver) in the frame it reaches 0. A game may set `time` during play (a bonus)
// and the clock follows.
class ClockedRound : public RoundController {
public:
    float time = 60.0f;
    std::vector<engine::Ref<engine::Text>> TimerText;

    static constexpr float kClockPeriod = 0.01667f;

    void Update() final;
    void UpdateTimer();
    // The shape's end sequence; runs once.
    virtual void GameOver() = 0;

protected:
    void OnRoundSetUp() override;
    void OnStartClock() final;
    // Per frame, after the clock's end check.
    virtual void OnRoundUpdate() {}
    void ShowTime(float seconds);

private:
    double lastClockTime_ = 0.0;
    double remaining_ = 0.0;
    float shownTime_ = 0.0f;
};

}  // namespace shell
