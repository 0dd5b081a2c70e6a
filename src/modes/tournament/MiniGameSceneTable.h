#pragma once

#include <string>
#include <vector>

namespace modes {

// The tournaments' table of the forty mini-games: one row per game with the scene, or the maps,
// that play it. A draw takes a row first and then one of its maps, so every game has the same
// chance whatever its number of maps.
class MiniGameSceneTable {
public:
    static constexpr int kRows = 40;
    static constexpr int kTankRows = 14;
    // The bank game's row: the first game of a random cup plays only its first map.
    static constexpr int kBankRow = 11;

    static const std::vector<std::string>& Row(int row);
    // A scene of the row, each map equally likely.
    static std::string Resolve(int row);
    // As the first game of a random cup draws it.
    static std::string ResolveFirstOfCup(int row);
    // The tank cup's table: row k is "TankMap" k + 1.
    static std::string TankRow(int row);

    // The board game's table: the same games without the two team games (soccer and pie), which
    // need four seats in two teams.
    static constexpr int kBoardRows = 38;
    static const std::vector<std::string>& BoardRow(int row);
    static std::string ResolveBoard(int row);
};

}  // namespace modes
