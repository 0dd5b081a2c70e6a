#pragma once

#include <array>
#include <vector>

#include "shell/round/ClockedRound.h"

namespace shell {

// A score per seat over a fixed time; the highest score in play wins and several seats can share
// first place.
//
// A game sets `time` (the round's length) in its constructor, scores through AddScore, and may
// add OnGameOver and OnRoundUpdate.
class TimedScoreRound : public ClockedRound {
public:
    std::array<engine::Ref<engine::Text>, kSeats> ColorText;
    int RedValue = 0, BlueValue = 0, GreenValue = 0, YellowValue = 0;
    std::array<int, kSeats> TournamentArray{};
    bool IsRedWin = false, IsBlueWin = false, IsGreenWin = false, IsYellowWin = false;

    // The one way a round's score changes: `points` (negative to take some away) to a seat in
    // play, only while the round is on; anything else is refused and returns false.
    bool AddScore(int seat, int points);
    int Score(int seat) const;
    const std::array<int, kSeats>& Scores() const { return ColorCount; }

    void UpdateScore();
    void GameOver() final;

protected:
    void OnRoundSetUp() final;
    // The game's own end steps (achievements, spawners off), run after the points are written.
    virtual void OnGameOver() {}

private:
    std::array<int, kSeats> ColorCount{};
    std::array<bool, kSeats> inPlay_{};
};

}  // namespace shell
