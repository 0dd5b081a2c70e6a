/*
 * Turns row numbers into scene names for the cups and the board. Row gives a game's full list of
 * maps and DrawOne picks one of them at random. The board has its own numbering, which BoardRow
 * translates into table rows by leaving two games out.
 */
#include "modes/tournament/MiniGameSceneTable.h"

#include <array>

#include "engine/core/Assert.h"
#include "engine/core/Services.h"

namespace modes {

namespace {

// Numbers from 1, so a stem of "RaceMap" and a count of 8 give "RaceMap1" to "RaceMap8".
std::vector<std::string> Numbered(const std::string& stem, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        names.push_back(stem + std::to_string(i));
    }
    return names;
}

// A row's position is its number, and the row constants rely on it: inserting or moving a game
// means updating them. The table is built on first use and then kept, so references to its rows
// stay valid.
const std::array<std::vector<std::string>, MiniGameSceneTable::kRows>& Table() {
    static const std::array<std::vector<std::string>, MiniGameSceneTable::kRows> rows = {{
        {"Bumpercar", "Bumpercar2"},
        {"BoxGame"},
        {"ColorDash", "ColorDash2"},
        {"SampleScene", "RunMap2", "RunMap3", "RunMap4"},
        Numbered("TankMap", 14),
        Numbered("RaceMap", 8),
        {"Sumo", "Sumo2"},
        {"SeaBattle", "SeaBattle2"},
        {"Ghost", "Ghost2", "Ghost3"},
        {"Ninja", "Ninja2"},
        {"ChikkenGame"},
        {"BankGame", "BankGame2"},
        {"BomberGame"},
        {"DesertGame", "DesertGame2"},
        {"SnowGame"},
        {"WestGame"},
        {"FunGame", "FunGame2"},
        {"BasketBall", "BasketBall2"},
        {"HammerGame"},
        {"RocketGame", "RocketGame2"},
        {"PlaneGame"},
        {"WitchGame"},
        {"DinoGame"},
        {"CandyGame"},
        {"KitchenGame"},
        {"VillageGame"},
        {"BoatGame", "BoatGame2"},
        {"SnowBallGame"},
        {"PaintGame"},
        {"Soccer", "Soccer2"},
        {"ZombieGame"},
        {"MagnetGame"},
        {"PieGame"},
        {"MusicGame"},
        {"KnightsGame"},
        {"PoolGame"},
        {"PrisonGame"},
        {"BlockGame"},
        {"RythmGame"},
        {"FishingGame"},
    }};
    return rows;
}

// The rows of the soccer and pie games, left off the board.
constexpr int kSoccerRow = 29;
constexpr int kPieRow = 32;

std::string DrawOne(const std::vector<std::string>& names) {
    // A game with one map uses up no random number, so giving it a second map shifts the later
    // draws of a seeded run.
    if (names.size() == 1) {
        return names.front();
    }
    // The upper bound is exclusive: four names draw 1 to 4, and taking one off gives index 0 to 3.
    return names[static_cast<size_t>(engine::Random::Range(1, static_cast<int>(names.size()) + 1) - 1)];
}

}  // namespace

const std::vector<std::string>& MiniGameSceneTable::Row(int row) {
    ENGINE_ASSERT(row >= 0 && row < kRows, "no such row of the mini-game table");
    return Table()[static_cast<size_t>(row)];
}

std::string MiniGameSceneTable::Resolve(int row) {
    return DrawOne(Row(row));
}

std::string MiniGameSceneTable::ResolveFirstOfCup(int row) {
    // For kBankRow the first map is fixed, without a draw; other rows resolve as usual.
    return row == kBankRow ? Row(row).front() : Resolve(row);
}

std::string MiniGameSceneTable::TankRow(int row) {
    ENGINE_ASSERT(row >= 0 && row < kTankRows, "no such row of the tank-map table");
    // Rows count from 0 and maps from 1, so row 0 is "TankMap1".
    return "TankMap" + std::to_string(row + 1);
}

const std::vector<std::string>& MiniGameSceneTable::BoardRow(int row) {
    ENGINE_ASSERT(row >= 0 && row < kBoardRows, "no such row of the board's mini-game table");
    // Lists the kept table rows once, on the first call. Board rows 0 to 28 match the table, then
    // the gaps shift them: board row 29 is table row 30 and board row 31 is table row 33. Two of
    // the forty rows are dropped, so kBoardRows must not exceed 38.
    static const std::vector<int> rows = [] {
        std::vector<int> kept;
        for (int game = 0; game < kRows; ++game) {
            if (game != kSoccerRow && game != kPieRow) {
                kept.push_back(game);
            }
        }
        return kept;
    }();
    return Row(rows[static_cast<size_t>(row)]);
}

// Takes a board row, which from 29 on names a different game than the same number passed to
// Resolve.
std::string MiniGameSceneTable::ResolveBoard(int row) {
    return DrawOne(BoardRow(row));
}

}  // namespace modes
