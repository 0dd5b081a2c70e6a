/*
 * Watches the pick count in each physics step and acts once: IsEnd keeps later steps from
 * scheduling the start again.
 */
#include "modes/tournament/VsTournamentScript.h"

#include "engine/core/Services.h"

namespace modes {

void VsTournamentScript::FixedUpdate() {
    if (GameCount != kGames || IsEnd) {
        return;
    }
    Invoke(&GamePicker::StartGame, kStartDelay);
    engine::Settings::SetString("Level2name", Levelname[1]);
    engine::Settings::SetString("Level3name", Levelname[2]);
    IsEnd = true;
}

}  // namespace modes
