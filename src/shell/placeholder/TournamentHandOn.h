#pragma once

#include "engine/core/Component.h"

namespace shell {

// On a placeholder reached in a tournament: the round that cannot be played gives nobody points
// ("RedNewCount" ... all 0), and the tournament goes on to its standings after `Delay` seconds or
// at the press of continue, so a sequence never stops at a game that is not built yet.
class TournamentHandOn : public engine::Component {
public:
    static constexpr const char* kStandingsScene = "TournamentScene";

    float Delay = 4.0f;

    void Awake() override;
    void Start() override;

    void GoOn();
    // The modes whose games return to the standings: a tournament and a versus tournament.
    static bool InTournament(int isCups) { return isCups == 1 || isCups == 3; }

private:
    bool left_ = false;
};

}  // namespace shell
