#pragma once

#include "modes/tournament/StandingsBoard.h"

namespace modes {

// Standings that know only the versus tournament: three games, Red with Yellow (seats 0 and 3)
// against Blue with Green (seats 1 and 2). The same reveals as the tournament's versus standings,
// without the dance record, and a crowning that pays nothing: no score, no experience, no
// finished tournament and no backup.
class TournamentScriptVS : public StandingsBoard {
public:
    static constexpr float kFirstReveal = 0.2f;
    static constexpr float kRevealGap = 2.0f;
    static constexpr float kEndDelay = 3.5f;
    static constexpr float kButtonsDelay = 2.0f;
    static constexpr int kGames = 3;

    void Awake() override;
    void Start() override;

    void RedOn();
    void BlueOn();
    void EndTournament();
};

}  // namespace modes
