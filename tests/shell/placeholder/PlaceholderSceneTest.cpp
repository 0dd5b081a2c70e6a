/*
 * Checks what a scene does in place of a game that isn't built: zero the points and move on in a
 * tournament or board game, or wait for the player otherwise. Each test opens the same scene in a
 * chosen mode, lets time pass or presses a button, and reads which scene was loaded last.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/placeholder/TournamentHandOn.h"
#include "support/SceneHarness.h"

namespace shell {
namespace {

class PlaceholderSceneTest : public ::testing::Test {
protected:
    void Open(int isCups) {
        harness_.Store().SetInt("IsCups", isCups);
        harness_.Store().SetInt("PlayerNumers", 2);
        // Each seat starts with 3 points, so a written 0 can be told from points that were left
        // alone.
        for (const char* seat : {"Red", "Blue", "Green", "Yellow"}) {
            harness_.Store().SetInt(std::string(seat) + "NewCount", 3);
        }
        harness_.Load("WitchGame");
        harness_.Step(1);
    }
    std::string LastLoaded() const { return harness_.LoadedScenes().back(); }

    testsupport::SceneHarness harness_;
};

// A game that is not built yet must not strand a tournament: it scores nobody and goes on.
TEST_F(PlaceholderSceneTest, InATournamentAGameNotBuiltYetGivesNoPointsAndGoesOnToTheStandings) {
    for (int isCups : {1, 3}) {
        SCOPED_TRACE(isCups);
        Open(isCups);
        for (const char* seat : {"Red", "Blue", "Green", "Yellow"}) {
            EXPECT_EQ(harness_.Store().GetInt(std::string(seat) + "NewCount"), 0) << seat;
        }
        EXPECT_NE(harness_.Find("ToStandings"), nullptr);
        // The two waits bracket the delay: still here after 3.8 seconds, gone by 4.1.
        harness_.StepSeconds(3.8f);
        EXPECT_EQ(LastLoaded(), "WitchGame");
        harness_.StepSeconds(0.3f);
        EXPECT_EQ(LastLoaded(), "TournamentScene");
    }
}

TEST_F(PlaceholderSceneTest, ContinueGoesOnAtOnceAndOnlyOnce) {
    Open(1);
    ASSERT_TRUE(harness_.Press("ContinueButton"));
    harness_.Step(1);
    EXPECT_EQ(LastLoaded(), "TournamentScene");
    // Five seconds is longer than the automatic delay, so a timer still running after the press
    // would add a second load to the count.
    const size_t loads = harness_.LoadedScenes().size();
    harness_.StepSeconds(5.0f);
    EXPECT_EQ(harness_.LoadedScenes().size(), loads);
}

TEST_F(PlaceholderSceneTest, OutsideATournamentItWaitsForTheWayBackToTheMenuAndTouchesNoPoints) {
    Open(0);
    EXPECT_EQ(harness_.Store().GetInt("RedNewCount"), 3);
    EXPECT_EQ(harness_.Find("ContinueButton"), nullptr);
    // About twice the automatic delay, to show that no timer runs in this mode.
    harness_.StepSeconds(8.0f);
    EXPECT_EQ(LastLoaded(), "WitchGame");
    ASSERT_TRUE(harness_.Press("MenuButton"));
    harness_.Step(1);
    EXPECT_EQ(LastLoaded(), "Menu");
}

// From the board a game not built yet scores nobody and leads back to the board it came from.
TEST_F(PlaceholderSceneTest, FromTheBoardAGameNotBuiltYetGivesNoPointsAndGoesBackToTheBoard) {
    for (auto [map, board] : {std::pair{1, "BoardGame"}, std::pair{2, "BoardGame2"}}) {
        SCOPED_TRACE(board);
        // The map number picks the board to return to, 1 or 2, and is stored before the scene
        // opens.
        harness_.Store().SetInt("AdventureMap", map);
        Open(2);
        EXPECT_EQ(harness_.Store().GetInt("BlueNewCount"), 0);
        harness_.StepSeconds(4.1f);
        EXPECT_EQ(LastLoaded(), board);
    }
}

}  // namespace
}  // namespace shell
