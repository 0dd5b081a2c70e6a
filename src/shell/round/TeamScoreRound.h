#pragma once

#include <array>
#include <vector>

#include "shell/round/ClockedRound.h"

namespace shell {

// Two teams over a fixed time: Red with Yellow (team 0) against Blue with Green (team 1). The
// team with more goals wins and both its seats in play are shown as winners; equal goals are a
// draw. Points are written only in the two tournaments ("IsCups" 1 and 3): 3 to each seat in play
// of the winning team and 0 to the rest, or 0 to all four on a draw.
//
// A game sets `time` in its constructor, scores through AddGoal, may end the round early with
// GameOver (a goal target reached) and may add OnGameOver and OnRoundUpdate.
class TeamScoreRound : public ClockedRound {
public:
    static constexpr int kRedTeam = 0;
    static constexpr int kBlueTeam = 1;

    int RedGoals = 0;
    int BlueGoals = 0;
    std::vector<engine::Ref<engine::Text>> RedGoalsText;
    std::vector<engine::Ref<engine::Text>> BlueGoalsText;

    // The team of a seat: Red and Yellow are team 0, Blue and Green team 1.
    static int TeamOf(int seat) { return seat == 1 || seat == 2 ? kBlueTeam : kRedTeam; }

    // The one way a goal counts: for `team` while the round is on; refused (false) otherwise.
    bool AddGoal(int team);
    void UpdateScore();
    void GameOver() final;

protected:
    void OnRoundSetUp() final;
    virtual void OnGameOver() {}
};

}  // namespace shell
