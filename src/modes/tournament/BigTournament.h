#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "modes/tournament/PickedGames.h"

namespace modes {

// The big-tournament picker of the menu: the players pick "BigGamesCount" games (5, 7 or 9), one
// per press of a game button, or let the random button draw them all. Once the last is in it
// stores the scenes from the second on under "Level2name" ..., marks a big tournament
// ("IsBigTournament" = 1, "IsCups" = 1) and loads the first game a tenth of a second later.
class BigTournament : public GamePicker {
public:
    static constexpr int kMaxGames = 9;

    int BigGamesCount = 0;
    // The random-draw groups for 5, 7 and 9 games.
    std::array<engine::ObjectRef, 3> RandomGroup;

    BigTournament() : GamePicker(kMaxGames) {}

    void FixedUpdate() override;
    void OnDisable() override;
    int Capacity() const override { return IsValidCount(BigGamesCount) ? BigGamesCount : 0; }
    // While a draw runs the game, clear and random buttons wait for it.
    bool Busy() const override;

    // The random button: hands the whole list to the draw group of the chosen count.
    void Random();

    static bool IsValidCount(int games) { return games == 5 || games == 7 || games == 9; }
};

}  // namespace modes
