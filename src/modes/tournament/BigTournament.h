#pragma once

#include "modes/tournament/PickedGames.h"
#include "shell/menu/MenuPicker.h"

namespace modes {

// The big-tournament picker of the menu: the players pick "BigGamesCount" games (5, 7 or 9), one
// per press of a game button. Once the last is picked it stores the scenes from the second on
// under "Level2name" ..., marks a big tournament ("IsBigTournament" = 1, "IsCups" = 1) and loads
// the first game a tenth of a second later.
class BigTournament : public GamePicker, public shell::MenuPicker {
public:
    static constexpr int kMaxGames = 9;

    int BigGamesCount = 0;

    BigTournament() : GamePicker(kMaxGames) {}

    void FixedUpdate() override;
    int Capacity() const override { return IsValidCount(BigGamesCount) ? BigGamesCount : 0; }
    // Backing out of the menu screen forgets the games picked so far.
    void DropPicks() override { GameCount = 0; }

    static bool IsValidCount(int games) { return games == 5 || games == 7 || games == 9; }
};

}  // namespace modes
