#pragma once

#include "engine/core/Component.h"

namespace shell {

// On a placeholder reached in a tournament or from the board: the round that cannot be played
// gives nobody points ("RedNewCount" ... all 0), and the tournament goes on to its standings (the
// board game back to its board) after `Delay` seconds or at the press of continue, so a sequence
// never stops at a game that is not built yet.
class TournamentHandOn : public engine::Component {
public:
    static constexpr const char* kStandingsScene = "TournamentScene";

    float Delay = 4.0f;

    void Awake() override;
    void Start() override;

    void GoOn();
    // The modes whose games go on by themselves: the tournaments to the standings, the board game
    // to its board.
    static bool InTournament(int isCups) { return isCups >= 1 && isCups <= 3; }

private:
    bool left_ = false;
};

}  // namespace shell
