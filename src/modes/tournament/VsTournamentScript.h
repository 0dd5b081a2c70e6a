#pragma once

#include "modes/tournament/PickedGames.h"

namespace modes {

// The versus-tournament picker of the menu: the two teams play three picked games (each the
// button's own scene, never a drawn map). Once the third is picked it stores the second and third
// under "Level2name" and "Level3name" and loads the first a tenth of a second later; "IsCups"
// stays at the 3 the menu wrote when the screen opened.
class VsTournamentScript : public GamePicker {
public:
    static constexpr int kGames = 3;

    VsTournamentScript() : GamePicker(kGames) {}

    void FixedUpdate() override;
    int Capacity() const override { return kGames; }
};

}  // namespace modes
