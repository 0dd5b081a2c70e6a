/*
 * Checks the tables that turn a game row into scene names, and the draws that pick one scene from
 * a row. The table cases compare rows with the scene registry and with each other. The draw cases
 * count many results with Count and pass them to ExpectEven, which wants every scene of the row
 * about equally often. The harness supplies the registry, while the random source is shared, so
 * one case compares its state before and after a draw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Services.h"
#include "modes/tournament/MiniGameSceneTable.h"
#include "support/SceneHarness.h"

namespace modes {
namespace {

class MiniGameSceneTableTest : public ::testing::Test {
protected:
    // How often each scene comes out of `draws` draws.
    template <class Draw>
    static std::map<std::string, int> Count(int draws, Draw draw) {
        std::map<std::string, int> seen;
        for (int i = 0; i < draws; ++i) {
            // A scene seen for the first time starts at zero, so the map holds exactly the scenes
            // that were drawn.
            ++seen[draw()];
        }
        return seen;
    }
    static void ExpectEven(const std::map<std::string, int>& seen, const std::vector<std::string>& names,
                           int draws) {
        // Equal sizes, together with every name being present, rule out a drawn scene that the row
        // does not list.
        ASSERT_EQ(seen.size(), names.size());
        // For 4200 draws over the two bank maps this is 2100 each, with a tolerance of 5 x
        // sqrt(2100), about 229.
        const double expected = static_cast<double>(draws) / static_cast<double>(names.size());
        for (const std::string& name : names) {
            ASSERT_EQ(seen.count(name), 1u) << name;
            // Well inside five standard deviations for these counts.
            EXPECT_NEAR(seen.at(name), expected, 5.0 * std::sqrt(expected)) << name;
        }
    }

    testsupport::SceneHarness harness_;
};

TEST_F(MiniGameSceneTableTest, EveryRowOfEveryTableNamesAScene) {
    const engine::SceneRegistry& scenes = harness_.Engine().Scenes();
    std::set<std::string> named;
    for (int row = 0; row < MiniGameSceneTable::kRows; ++row) {
        // Other code here takes front() of a row, which needs at least one entry.
        ASSERT_FALSE(MiniGameSceneTable::Row(row).empty());
        for (const std::string& scene : MiniGameSceneTable::Row(row)) {
            EXPECT_NE(scenes.Find(scene), nullptr) << "row " << row << ": " << scene;
            // insert reports false for a name already in the set, so the total below counts
            // distinct scenes over all rows.
            EXPECT_TRUE(named.insert(scene).second) << scene << " stands in two rows";
        }
    }
    EXPECT_EQ(named.size(), 77u);
    for (int row = 0; row < MiniGameSceneTable::kBoardRows; ++row) {
        for (const std::string& scene : MiniGameSceneTable::BoardRow(row)) {
            EXPECT_NE(scenes.Find(scene), nullptr) << "board row " << row << ": " << scene;
        }
    }
    for (int row = 0; row < MiniGameSceneTable::kTankRows; ++row) {
        EXPECT_EQ(MiniGameSceneTable::TankRow(row), "TankMap" + std::to_string(row + 1));
        EXPECT_NE(scenes.Find(MiniGameSceneTable::TankRow(row)), nullptr);
    }
}

TEST_F(MiniGameSceneTableTest, TheBoardPlaysEveryGameButTheTwoTeamGamesInTheSameOrder) {
    std::vector<std::vector<std::string>> expected;
    for (int row = 0; row < MiniGameSceneTable::kRows; ++row) {
        // The first scene identifies a row, so a row is dropped with all its maps.
        const std::string& first = MiniGameSceneTable::Row(row).front();
        if (first != "Soccer" && first != "PieGame") {
            expected.push_back(MiniGameSceneTable::Row(row));
        }
    }
    // This must stop the test on a mismatch, as the loop below indexes expected by board row.
    ASSERT_EQ(expected.size(), static_cast<size_t>(MiniGameSceneTable::kBoardRows));
    for (int row = 0; row < MiniGameSceneTable::kBoardRows; ++row) {
        EXPECT_EQ(MiniGameSceneTable::BoardRow(row), expected[static_cast<size_t>(row)]) << row;
    }
    // Fixed row numbers catch a shift that moves both tables alike, which the comparison above
    // would not notice.
    EXPECT_EQ(MiniGameSceneTable::BoardRow(11), (std::vector<std::string>{"BankGame", "BankGame2"}));
    EXPECT_EQ(MiniGameSceneTable::BoardRow(29), std::vector<std::string>{"ZombieGame"});
    EXPECT_EQ(MiniGameSceneTable::BoardRow(37), std::vector<std::string>{"FishingGame"});
}

TEST_F(MiniGameSceneTableTest, EachMapOfARowIsDrawnWithTheSameChance) {
    constexpr int kDraws = 4200;
    struct Case {
        const char* what;
        int row;
        bool board;
    };
    const Case cases[] = {{"ghosts", 8, false},          {"tank maps", 4, false},
                          {"runner maps", 3, false},     {"bank maps", 11, false},
                          {"board bank maps", 11, true}, {"board race maps", 5, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::vector<std::string>& names =
            test.board ? MiniGameSceneTable::BoardRow(test.row) : MiniGameSceneTable::Row(test.row);
        ExpectEven(Count(kDraws,
                         [&] {
                             return test.board ? MiniGameSceneTable::ResolveBoard(test.row)
                                               : MiniGameSceneTable::Resolve(test.row);
                         }),
                   names, kDraws);
    }
}

TEST_F(MiniGameSceneTableTest, TheFirstGameOfARandomCupPlaysOnlyTheBanksFirstMap) {
    // An even draw between two maps would practically never give the first one 200 times running.
    for (int draw = 0; draw < 200; ++draw) {
        ASSERT_EQ(MiniGameSceneTable::ResolveFirstOfCup(MiniGameSceneTable::kBankRow), "BankGame");
    }
    ExpectEven(Count(2000, [] { return MiniGameSceneTable::ResolveFirstOfCup(8); }),
               MiniGameSceneTable::Row(8), 2000);
}

TEST_F(MiniGameSceneTableTest, AOneSceneRowTakesNothingFromTheRandomSource) {
    engine::RandomSource& source = engine::Random::Source();
    // A copy of the state, not a reference, so it stays as it was while the shared source is used.
    const engine::RandomSource before = source;
    EXPECT_EQ(MiniGameSceneTable::Resolve(34), "KnightsGame");
    // The same game sits two rows earlier on the board, because both team games left out stand
    // before it.
    EXPECT_EQ(MiniGameSceneTable::ResolveBoard(32), "KnightsGame");
    engine::RandomSource untouched = before;
    // Equal next numbers mean that neither call above advanced the source.
    EXPECT_EQ(source.Range(0, 1000000), untouched.Range(0, 1000000));
}

}  // namespace
}  // namespace modes
