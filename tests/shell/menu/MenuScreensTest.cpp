/*
 * Checks what the player sees while moving through the menu: which screen is up, where the
 * background sits, and when the tutorial, the badge and the decorations appear. The later tests
 * start from the intro with a harness of their own and count the backup saves made during a visit.
 * Timing matters throughout, since the glide and the timed save advance only as the harness steps
 * the frames.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "shell/backup/GameData.h"
#include "shell/menu/MainMenuRandomAnimations.h"
#include "shell/menu/MenuBackdrop.h"
#include "support/TempFolder.h"

namespace shell::testing {
namespace {

using MenuScreens = MenuTest;

glm::vec2 PositionOf(engine::GameObject& object) {
    const glm::vec3 position = object.GetTransform().Position();
    return {position.x, position.y};
}

// Takes one long walk through the menu and after every press compares the screens shown and the
// background's position with the step's screen.
TEST_F(MenuScreens, OneScreenShowsAtATimeAndTheBackgroundMovesToIt) {
    struct Step {
        const char* press;
        const char* screen;
    };
    // The order is fixed: each button belongs to the screen that the row before it opened, so a
    // row put in or taken out needs its way back as well.
    const Step walk[] = {
        {"QuiqGameButton", "QuickGameList"},
        {"SoccerGameButton", "SeatCount"},
        {"Player2", "BotsCam"},
        {"NeedBotYes", "MapsSoccer"},
        {"BackToPlayers", "SeatCount"},
        {"BackToMainMenu", "QuickGameList"},
        {"BackToMain", "FirstCamera"},
        {"TournamentButton", "TournamentPlayers"},
        {"Player4", "TournamentKinds"},
        {"TournamentRandom", "RandomCamera"},
        {"RandomBack", "TournamentKinds"},
        {"TournamentTanksRandom", "RandomTanksCamera"},
        {"RandomTanksBack", "TournamentKinds"},
        {"TournamentBigButton", "BigTournamentGamesCamera"},
        {"BigGamesBack", "TournamentKinds"},
        {"TournamentBigButton", "BigTournamentGamesCamera"},
        {"x9", "BigTournamentCamera"},
        {"BackToTournaments", "TournamentKinds"},
        {"TournamentVSButton", "VSTournamentCamera"},
        {"BackToTournamentsVS", "TournamentKinds"},
        {"TournamentBackToPlayers", "TournamentPlayers"},
        {"TournamentPlayerBackToMain", "FirstCamera"},
        {"AdventureButton", "AdventurePlayers"},
        {"AdventurePlayer3", "AdventureBotsCamera"},
        {"AdventureBotsBack", "AdventurePlayers"},
        {"AdventurePlayer1", "AdventureMap"},
        {"AdventureBackToPlayer", "AdventurePlayers"},
        {"AdventureBackToMain", "FirstCamera"},
        {"CustomScreen", "CustomCamera"},
        {"CustomScreenBack", "FirstCamera"},
        {"AchivScreen", "AchiveCamera"},
        {"AchivScreenBack", "FirstCamera"},
    };
    engine::GameObject& background = Object("BackgroundCanvas");
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"FirstCamera"});
    // Collects the distinct positions and the distinct screen names side by side. Two screens
    // sharing a place would leave fewer positions than names.
    std::set<std::pair<float, float>> places;
    std::set<std::string> screens;
    glm::vec2 last = PositionOf(background);
    for (const Step& step : walk) {
        SCOPED_TRACE(step.press);
        ASSERT_TRUE(Press({step.press}));
        EXPECT_EQ(ShownScreens(), std::vector<std::string>{step.screen});
        const glm::vec2 screen = PositionOf(Object(step.screen));
        // The main screen is the exception: the background is compared with its position after the
        // previous step, not with the screen's own.
        if (std::string(step.screen) == "FirstCamera") {
            EXPECT_EQ(PositionOf(background), last) << "the main screen leaves the background where it was";
        } else {
            EXPECT_EQ(PositionOf(background), screen);
            places.insert({screen.x, screen.y});
            screens.insert(step.screen);
        }
        last = PositionOf(background);
    }
    EXPECT_EQ(places.size(), screens.size()) << "every screen has a place of its own";
}

// Measures the gap between where the pattern is and where it is heading. It must begin above 100,
// shrink within 0.1 s and be under 1 after a further second.
TEST_F(MenuScreens, TheBackgroundPatternGlidesAfterTheScreen) {
    auto* backdrop = Object("BackgroundCanvas").GetComponent<MenuBackdrop>();
    ASSERT_TRUE(Press({"QuiqGameButton"}));
    const float distance = glm::length(backdrop->Target() - backdrop->Offset());
    EXPECT_GT(distance, 100.0f) << "a glide, not a jump";
    harness_.StepSeconds(0.1f);
    EXPECT_LT(glm::length(backdrop->Target() - backdrop->Offset()), distance);
    harness_.StepSeconds(1.0f);
    EXPECT_LT(glm::length(backdrop->Target() - backdrop->Offset()), 1.0f);
}

// Opening the list is not enough to dismiss the tutorial; only the OK button stores 1, and the
// overlay then stays away on later openings.
TEST_F(MenuScreens, TheTutorialShowsEachTimeTheListOpensUntilItsOkButton) {
    ASSERT_TRUE(Press({"QuiqGameButton"}));
    EXPECT_TRUE(Shown("TutorialCanvas"));
    ASSERT_TRUE(Press({"BackToMain", "QuiqGameButton"}));
    EXPECT_TRUE(Shown("TutorialCanvas")) << "again, until confirmed";
    ASSERT_TRUE(Press({"TutorialOkButton"}));
    EXPECT_FALSE(Shown("TutorialCanvas"));
    EXPECT_EQ(harness_.Store().GetInt("NewGameTutorial"), 1);
    ASSERT_TRUE(Press({"BackToMain", "QuiqGameButton"}));
    EXPECT_FALSE(Shown("TutorialCanvas"));

    // A value the menu never writes leaves the overlay as it is.
    harness_.Store().SetInt("NewGameTutorial", 4);
    OpenMenu();
    ASSERT_TRUE(Press({"QuiqGameButton"}));
    EXPECT_FALSE(Shown("TutorialCanvas"));
}

// Two ways of hiding the badge are told apart: visiting the achievements hides it without storing
// anything, so it returns with the next opening, while the customise screen stores 1 and hides it
// for good.
TEST_F(MenuScreens, TheNewBadgeShowsUntilTheCustomiseScreenIsOpened) {
    EXPECT_TRUE(Shown("NewSticker"));
    ASSERT_TRUE(Press({"AchivScreen", "AchivScreenBack"}));
    EXPECT_FALSE(Shown("NewSticker")) << "hidden for this visit";
    EXPECT_FALSE(harness_.Store().HasKey("NewSticker"));
    OpenMenu();
    EXPECT_TRUE(Shown("NewSticker")) << "and back on the next";
    ASSERT_TRUE(Press({"CustomScreen", "CustomScreenBack"}));
    EXPECT_EQ(harness_.Store().GetInt("NewSticker"), 1);
    EXPECT_FALSE(Shown("NewSticker"));
    OpenMenu();
    EXPECT_FALSE(Shown("NewSticker"));
}

TEST_F(MenuScreens, TheMainScreenShowsOneDecorationEachTime) {
    auto* decorations = Object("Decorations").GetComponent<MainMenuRandomAnimations>();
    for (int visit = 0; visit < 6; ++visit) {
        int shown = 0;
        // Counts the decorations that are really visible, parents included, while the check
        // further down asks whether the one named by Shown() is the one switched on.
        for (const engine::ObjectRef& decoration : decorations->CanvasObjects) {
            shown += decoration->ActiveInHierarchy() ? 1 : 0;
        }
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(decorations->CanvasObjects[static_cast<size_t>(decorations->Shown())]->ActiveSelf());
        // Leaving the main screen and returning makes it show again, which is what calls for a new
        // pick.
        ASSERT_TRUE(Press({"AchivScreen", "AchivScreenBack"}));
    }
}

// Coming back from a round: the clock runs, the main screen and the badge show, and the backup is
// written 2.5 s into the visit, on every visit.
TEST(MenuVisit, TheBackupIsSavedTwoAndAHalfSecondsIntoEveryVisit) {
    // Declared before the harness, so it is destroyed after it and the data folder still exists
    // while the harness shuts down.
    testsupport::TempFolder folder("menu-backup");
    testsupport::SceneHarness::Options options;
    options.dataFolder = folder.Path();
    testsupport::SceneHarness harness(options);
    harness.Store().SetInt("PolicyPlayer", 1);
    harness.Load(0);
    ASSERT_TRUE(harness.StepUntil([&] { return harness.LoadedScenes().back() == "Menu"; }, 6.0f));
    // Reads the file anew on each call, and a file that does not exist yet counts as empty text.
    const auto saved = [&] {
        return engine::ReadWholeFile(folder.Path() / "Saves" / "save.txt").value_or("");
    };
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        // A backed-up value reaches the file by the end of its frame; the visit's save comes on top.
        const int coins = 7001 + visit;
        // The amount differs between the visits, 7001 and then 7002, so the text written in the
        // first visit cannot satisfy the check in the second.
        harness.Store().SetInt("Coins", coins);
        harness.Step(1);
        EXPECT_NE(saved().find(std::to_string(coins)), std::string::npos);
        // Taken after the coins have been written, so that save is not counted as the visit's own.
        const int before = GameData::Instance->SaveNum;
        // One frame and 2.4 s stay short of the 2.5 s mark, and the next 0.2 s cross it. The two
        // seconds after that would reveal a repeating save.
        harness.StepSeconds(2.4f);
        EXPECT_EQ(GameData::Instance->SaveNum, before);
        harness.StepSeconds(0.2f);
        EXPECT_EQ(GameData::Instance->SaveNum, before + 1);
        harness.StepSeconds(2.0f);
        EXPECT_EQ(GameData::Instance->SaveNum, before + 1) << "once per visit";

        // A round left from its pause panel, time stopped.
        ASSERT_TRUE(harness.Press("QuiqGameButton"));
        ASSERT_TRUE(harness.Press("KnightsGameButton"));
        ASSERT_TRUE(harness.Press("Player1"));
        harness.Step(2);
        ASSERT_EQ(harness.LoadedScenes().back(), "KnightsGame");
        ASSERT_TRUE(harness.Press("PauseButton"));
        // The pause must really have stopped time, or the check for a running clock back in the
        // menu would prove nothing.
        ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
        ASSERT_TRUE(harness.Press("MenuButton"));
        harness.Step(2);
        ASSERT_EQ(harness.LoadedScenes().back(), "Menu");
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_NE(harness.Find("FirstCamera"), nullptr);
        EXPECT_NE(harness.Find("NewSticker"), nullptr);
    }
}

TEST(MenuVisit, TheTutorialAnswerReachesTheBackupAtOnce) {
    testsupport::SceneHarness harness;
    harness.Store().SetInt("PolicyPlayer", 1);
    harness.Load(0);
    ASSERT_TRUE(harness.StepUntil([&] { return harness.LoadedScenes().back() == "Menu"; }, 6.0f));
    harness.Step(1);
    // Exactly one save is expected from here on, so the two presses have to come before the
    // visit's timed save, which would make it two.
    const int before = GameData::Instance->SaveNum;
    ASSERT_TRUE(harness.Press("QuiqGameButton"));
    ASSERT_TRUE(harness.Press("TutorialOkButton"));
    EXPECT_EQ(GameData::Instance->SaveNum, before + 1);
}

}  // namespace
}  // namespace shell::testing
