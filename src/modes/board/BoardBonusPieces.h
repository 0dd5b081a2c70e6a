#pragma once

namespace modes {

class BoardGameController;
class BoardMap;
class BoardPlayer;

// The scene side of the bonuses: the pieces a pawn carries (launcher, muzzle, shield bubble,
// rocket rider, spawn spots, target sensor) and the templates its actions make (rocket, bomb car,
// cross-hair, plane, bombs, teleport marker, portals, blasts, smoke).
void DressPawnForBonuses(BoardPlayer& pawn, BoardGameController& board);
// The plane's start points round the board, tagged "Spawnpoint".
void BuildPlaneSpawnPoints(const BoardMap& map);

}  // namespace modes
