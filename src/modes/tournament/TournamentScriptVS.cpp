/*
 * Plays the standings as a chain of timed calls: Awake loads the stored totals, each reveal
 * schedules the next step, and EndTournament saves the totals before it loads a game, crowns the
 * teams or falls back to the menu.
 */
#include "modes/tournament/TournamentScriptVS.h"

#include "engine/core/Services.h"
#include "engine/platform/Log.h"

namespace modes {

void TournamentScriptVS::Awake() {
    ColorCount[0] = engine::Settings::GetInt("RedPlayerCount");
    ColorCount[1] = engine::Settings::GetInt("BluePlayerCount");
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        ShowTotal(seat, seat == 0 || seat == 3 ? 0 : 1);
    }
    // The stored count starts at 0 and the +1 turns it into the number of the game just played: a
    // stored 1 becomes game 2, after which EndTournament loads game 3.
    TournamentLevelCount = ReadChecked("TournamentLevelCount", 0, kGames - 1, -1) + 1;
    ReadLevelNames(5);
    PlayerNumers = engine::Settings::GetInt("PlayerNumers");
}

void TournamentScriptVS::Start() {
    Invoke(&TournamentScriptVS::RedOn, kFirstReveal);
}

void TournamentScriptVS::RedOn() {
    RevealTeam(0, 3, 0, "RedNewCount");
    Invoke(&TournamentScriptVS::BlueOn, kRevealGap);
}

void TournamentScriptVS::BlueOn() {
    RevealTeam(1, 2, 1, "BlueNewCount");
    Invoke(&TournamentScriptVS::EndTournament, kEndDelay);
}

void TournamentScriptVS::EndTournament() {
    // Saved before the branches below, because the next standings read their totals from these
    // keys in Awake.
    engine::Settings::SetInt("RedPlayerCount", ColorCount[0]);
    engine::Settings::SetInt("BluePlayerCount", ColorCount[1]);
    const int game = TournamentLevelCount;
    if (game == 1 || game == 2) {
        LoadGame(game + 1);
        return;
    }
    if (game != kGames) {
        engine::Log::Error("the versus standings cannot place game " + std::to_string(game) +
                           "; back to the menu");
        ShowMenuButton();
        return;
    }
    CrownTeams();
    Invoke(&TournamentScriptVS::ShowMenuButton, kButtonsDelay);
}

}  // namespace modes
