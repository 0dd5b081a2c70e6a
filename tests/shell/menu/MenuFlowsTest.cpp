/*
 * Walks the menu from its main screen by pressing widgets by name, then checks the keys left in
 * the settings store, the scenes loaded and the screens shown. A table of routes feeds one test
 * that runs each route with every seat count and bot answer. The other tests look at what opening
 * the menu deletes, when the versus button is usable, and what the back buttons write or reset.
 * They share the fixture's harness, so within one test the store carries over from press to press,
 * and the order of the presses is part of what is tested.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "modes/tournament/BigTournament.h"

namespace shell::testing {
namespace {

// A way to play from the main screen: the presses before and after the seat count (and the bot
// answer for two or three people), then what must hold: "IsCups" (nullopt: deleted), the scene
// loaded (empty: none) or the screen shown, and one more key the flow writes.
struct Flow {
    std::string name;
    std::vector<std::string> before;
    // A prefix, not a whole name: the test appends the number of people, so "Player" with 3
    // presses "Player3". The bots field works the same way with "Yes" or "No".
    std::string seats;
    std::string bots;
    std::vector<std::string> after;
    // With nullopt the test wants the key absent, and since an absent number reads as 0 it also
    // wants GetInt to give 0.
    std::optional<int> isCups;
    // In each row exactly one of scene and screen is filled. A filled scene means the last press
    // loads it; otherwise the presses end on a picker screen and no scene is loaded.
    std::string scene;
    std::string screen;
    // Left empty when the route has no further key to check; keyValue is then ignored.
    std::string key;
    int keyValue = 0;
};

const std::vector<Flow>& Flows() {
    // Built once, on the first call, and handed out by reference, so the reference the test loop
    // holds stays valid for the whole run.
    static const std::vector<Flow> flows = {
        {"one-scene game",
         {"QuiqGameButton", "KnightsGameButton"},
         "Player",
         "NeedBot",
         {},
         0,
         "KnightsGame",
         "",
         "",
         0},
        {"map game",
         {"QuiqGameButton", "SoccerGameButton"},
         "Player",
         "NeedBot",
         {"SoccerButton2"},
         0,
         "Soccer2",
         "",
         "",
         0},
        {"random cup",
         {"TournamentButton"},
         "Player",
         "NeedBot",
         {"TournamentRandom"},
         std::nullopt,
         "",
         "RandomCamera",
         "",
         0},
        {"tank cup",
         {"TournamentButton"},
         "Player",
         "NeedBot",
         {"TournamentTanksRandom"},
         std::nullopt,
         "",
         "RandomTanksCamera",
         "",
         0},
        {"big tournament",
         {"TournamentButton"},
         "Player",
         "NeedBot",
         {"TournamentBigButton", "x7"},
         std::nullopt,
         "",
         "BigTournamentCamera",
         "BigGamesCount",
         7},
        {"versus",
         {"TournamentButton"},
         "Player",
         "NeedBot",
         {"TournamentVSButton"},
         3,
         "",
         "VSTournamentCamera",
         "",
         0},
        {"board map 1",
         {"AdventureButton"},
         "AdventurePlayer",
         "AdventureNeedBot",
         {"AdventureMap1"},
         2,
         "BoardGame",
         "",
         "AdventureMap",
         1},
        {"board map 2",
         {"AdventureButton"},
         "AdventurePlayer",
         "AdventureNeedBot",
         {"AdventureMap2"},
         2,
         "BoardGame2",
         "",
         "AdventureMap",
         2},
    };
    return flows;
}

using MenuFlows = MenuTest;

// Each row runs six times: one person, two and three people with a yes and a no each, and four
// people. A flow that the menu refuses, versus without bots for two or three people, ends early
// after checking the refusal.
TEST_F(MenuFlows, EachModeWithEachSeatCountAndBotAnswerWritesItsKeys) {
    for (const Flow& flow : Flows()) {
        for (int people = 1; people <= 4; ++people) {
            const bool asked = people == 2 || people == 3;
            // One and four people get a single empty answer, so the body still runs once for them,
            // without a bot press.
            for (const char* answer :
                 asked ? std::vector<const char*>{"Yes", "No"} : std::vector<const char*>{""}) {
                SCOPED_TRACE(flow.name + ", " + std::to_string(people) + " people " + answer);
                // Each run needs a freshly opened menu: the run before may have ended in a game
                // scene, and the check that "NeedBot" is absent would otherwise find the answer of
                // an earlier run.
                OpenMenu();
                // Counted once the menu is open, so the comparison at the end sees only the loads
                // that the presses below cause.
                const size_t loadsBefore = harness_.LoadedScenes().size();
                for (const std::string& press : flow.before) {
                    ASSERT_TRUE(Press({press}));
                }
                ASSERT_TRUE(Press({flow.seats + std::to_string(people)}));
                if (asked) {
                    ASSERT_TRUE(Press({flow.bots + answer}));
                }
                // The answer is a char pointer, so it becomes a string first; comparing it
                // directly would compare addresses instead of text.
                const bool declined = std::string(answer) == "No";
                if (flow.before.front() == "TournamentButton") {
                    // The versus tournament needs all four seats filled.
                    EXPECT_EQ(Menu().VSCupButton->IsInteractable(), !declined);
                    // The button must refuse the press, and with no tournament begun there are no
                    // keys to compare, so the loop goes on to the next answer.
                    if (flow.name == "versus" && declined) {
                        EXPECT_FALSE(harness_.Press("TournamentVSButton"));
                        continue;
                    }
                }
                for (const std::string& press : flow.after) {
                    ASSERT_TRUE(Press({press}));
                }
                EXPECT_EQ(harness_.Store().GetInt("PlayerNumers"), people);
                if (asked) {
                    EXPECT_EQ(harness_.Store().GetInt("NeedBot"), declined ? 0 : 1);
                } else {
                    EXPECT_FALSE(harness_.Store().HasKey("NeedBot")) << "one or four people leave it deleted";
                }
                // Both checks are needed. "IsCups" reads as 0 whether it is stored as 0, as in the
                // one-scene game, or deleted, as in the random cup, and only HasKey tells the two
                // apart.
                EXPECT_EQ(harness_.Store().HasKey("IsCups"), flow.isCups.has_value());
                EXPECT_EQ(harness_.Store().GetInt("IsCups"), flow.isCups.value_or(0));
                EXPECT_FALSE(harness_.Store().HasKey("GameMode"));
                if (!flow.key.empty()) {
                    EXPECT_EQ(harness_.Store().GetInt(flow.key), flow.keyValue);
                }
                if (!flow.scene.empty()) {
                    EXPECT_EQ(LastLoaded(), flow.scene);
                    // Exactly one more load: a route that loaded a scene twice would still pass
                    // the check on the last scene's name.
                    EXPECT_EQ(harness_.LoadedScenes().size(), loadsBefore + 1);
                } else {
                    EXPECT_EQ(harness_.LoadedScenes().size(), loadsBefore) << "the pickers start the games";
                    EXPECT_EQ(ShownScreens(), std::vector<std::string>{flow.screen});
                }
            }
        }
    }
}

// Fills the store by hand, opens the menu and compares. The seeded values are not 0, because a
// deleted number reads as 0 and a lost key could not be told from a kept one.
TEST_F(MenuFlows, OpeningTheMenuDeletesTheLastChoiceAndAnyTournamentOnly) {
    // The order counts as well as the names: the last check compares this list with the menu's
    // kClearedKeys element by element, so a key added there has to be added here at the same
    // position.
    const std::vector<std::string> cleared = {"NeedBot",
                                              "PlayerNumers",
                                              "GameMode",
                                              "RedPlayerCount",
                                              "BluePlayerCount",
                                              "GreenPlayerCount",
                                              "YellowPlayerCount",
                                              "RedNewCount",
                                              "BlueNewCount",
                                              "GreenNewCount",
                                              "YellowNewCount",
                                              "IsBigTournament",
                                              "TournamentLevelCount",
                                              "IsCups"};
    const std::vector<std::string> kept = {"AdventureMap", "BigGamesCount", "NewSticker", "NewGameTutorial",
                                           "Coins"};
    for (const std::string& key : cleared) {
        harness_.Store().SetInt(key, 3);
    }
    for (const std::string& key : kept) {
        harness_.Store().SetInt(key, 1);
    }
    harness_.Store().SetString("Level2name", "Sumo");
    OpenMenu();
    for (const std::string& key : cleared) {
        EXPECT_FALSE(harness_.Store().HasKey(key)) << key;
    }
    for (const std::string& key : kept) {
        EXPECT_EQ(harness_.Store().GetInt(key), 1) << key;
    }
    EXPECT_EQ(harness_.Store().GetString("Level2name"), "Sumo");
    EXPECT_EQ(harness_.Store().GetInt("IsCups"), 0) << "a deleted mode reads as the quick game";
    // The store cannot report the order of deletes; the list the menu walks is the order.
    EXPECT_EQ(
        std::vector<std::string>(MenuController::kClearedKeys.begin(), MenuController::kClearedKeys.end()),
        cleared);
}

// Follows the rule that versus needs four filled seats through several changes of mind. Two people
// without bots leave it unusable, four people restore it, and so does a yes after an earlier no.
TEST_F(MenuFlows, TheVersusButtonDimsAfterBotsAreDeclinedAndComesBackWithFourPeople) {
    ASSERT_TRUE(Press({"TournamentButton", "Player2", "NeedBotNo"}));
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"TournamentKinds"});
    EXPECT_FALSE(Menu().VSCupButton->IsInteractable());
    // The dimmed picture is black at alpha 40 of 255, and the usable one is opaque white, so the
    // colour has to be set in both directions.
    EXPECT_EQ(Menu().VScupImg->GetColor(), engine::Color::FromBytes(0, 0, 0, 40));
    ASSERT_TRUE(Press({"TournamentBackToPlayers", "Player4"}));
    EXPECT_TRUE(Menu().VSCupButton->IsInteractable());
    EXPECT_EQ(Menu().VScupImg->GetColor(), engine::Color::FromBytes(255, 255, 255, 255));
    // Three people decline bots first, so the button has a reason to be unusable again before two
    // people accept them. The final check thus shows a recovery, not just a state left over from
    // the four people above.
    ASSERT_TRUE(Press({"TournamentBackToPlayers", "Player3", "NeedBotNo", "TournamentBackToPlayers",
                       "Player2", "NeedBotYes"}));
    EXPECT_TRUE(Menu().VSCupButton->IsInteractable()) << "a yes to bots fills the seats too";
}

TEST_F(MenuFlows, TheBackButtonsOfTheModesWriteTheirKeys) {
    // Leaving the versus screen leaves a tournament ("IsCups" 1).
    ASSERT_TRUE(Press({"TournamentButton", "Player4", "TournamentVSButton"}));
    EXPECT_EQ(harness_.Store().GetInt("IsCups"), 3);
    ASSERT_TRUE(Press({"BackToTournamentsVS"}));
    EXPECT_EQ(harness_.Store().GetInt("IsCups"), 1);
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"TournamentKinds"});
    ASSERT_TRUE(Press({"TournamentBackToPlayers", "TournamentPlayerBackToMain"}));
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"FirstCamera"});

    // Leaving the board game writes the quick game back; an earlier yes to bots survives going
    // back to the seat count.
    ASSERT_TRUE(Press({"AdventureButton", "AdventurePlayer2", "AdventureNeedBotYes", "AdventureBackToPlayer",
                       "AdventurePlayer4"}));
    // Four people leave this key deleted on a freshly opened menu. Here the yes given for two
    // people is still stored, because the menu was not opened again in between.
    EXPECT_EQ(harness_.Store().GetInt("NeedBot"), 1);
    EXPECT_EQ(harness_.Store().GetInt("PlayerNumers"), 4);
    ASSERT_TRUE(Press({"AdventureBackToPlayer", "AdventureBackToMain"}));
    EXPECT_EQ(harness_.Store().GetInt("IsCups"), 0);
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"FirstCamera"});
}

TEST_F(MenuFlows, LeavingTheBigTournamentPickerStartsTheNextPickAfresh) {
    ASSERT_TRUE(Press({"TournamentButton", "Player1", "TournamentBigButton", "x5"}));
    EXPECT_EQ(harness_.Store().GetInt("BigGamesCount"), 5);
    harness_.Step(3);
    ASSERT_TRUE(Press({"BigPickKnightsGame", "BigPickBoxGame"}));
    // The same component is read again after the screen has been left, so the test relies on it
    // outliving the back press.
    auto* picker = Object("BigTournamentCamera").GetComponent<modes::BigTournament>();
    EXPECT_EQ(picker->GameCount, 2);
    ASSERT_TRUE(Press({"BackToTournaments"}));
    // The two picks made above are forgotten on leaving; otherwise the next visit would begin with
    // 2 games already counted towards its total.
    EXPECT_EQ(picker->GameCount, 0);
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"TournamentKinds"});
}

}  // namespace
}  // namespace shell::testing
