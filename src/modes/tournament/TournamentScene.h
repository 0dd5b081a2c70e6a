#pragma once

namespace modes {

// "TournamentScene": the standings every tournament game returns to, carrying `TournamentScript`.
void BuildTournamentScene();
// The same standings carrying `TournamentScriptVS`, the versus-only standings that pay nothing.
void BuildVersusStandingsScene();

}  // namespace modes
