/*
 * Walks the menu by button presses and checks which screen is shown, which scene loads and what
 * the store holds. The quick-game path runs from the game list to the seat count, then to the bot
 * question for two or three people, and on to a map screen or straight to the scene. Loading a
 * game leaves the menu, so tests that try several paths call OpenMenu before each one. The menu
 * keeps the chosen game between presses, and several tests check that going back does not leave
 * old choices behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/Services.h"

namespace shell::testing {
namespace {

// One way through the quick-game list: the game button, any tab, the map button, and the scene
// that must load.
struct GameCase {
    std::string game;
    // An empty tab means that no tab is pressed, and an empty map marks a one-scene game that
    // loads without a map screen.
    std::string tab;
    std::string map;
    std::string scene;
};

std::vector<GameCase> AllGameButtons() {
    // Button and scene names are matched exactly as spelled and cannot be worked out from each
    // other: ChickenGameButton loads "ChikkenGame", and RunMap1 loads "SampleScene" while RunMap2
    // loads a scene of its own name.
    std::vector<GameCase> cases = {
        {"BoxGameButton", "", "", "BoxGame"},
        {"ChickenGameButton", "", "", "ChikkenGame"},
        {"BombGameButton", "", "", "BomberGame"},
        {"SnowGameButton", "", "", "SnowGame"},
        {"WildGameButton", "", "", "WestGame"},
        {"PlaneGameButton", "", "", "PlaneGame"},
        {"WitchGameButton", "", "", "WitchGame"},
        {"DinoGameButton", "", "", "DinoGame"},
        {"CandyGameButton", "", "", "CandyGame"},
        {"HammerGameButton", "", "", "HammerGame"},
        {"KitchenGameButton", "", "", "KitchenGame"},
        {"VillagenGameButton", "", "", "VillageGame"},
        {"SnowBallGameButton", "", "", "SnowBallGame"},
        {"PaintGameButton", "", "", "PaintGame"},
        {"ZombieGameButton", "", "", "ZombieGame"},
        {"MagniteGameButton", "", "", "MagnetGame"},
        {"PieGameButton", "", "", "PieGame"},
        {"MusicGameButton", "", "", "MusicGame"},
        {"KnightsGameButton", "", "", "KnightsGame"},
        {"PoolGameButton", "", "", "PoolGame"},
        {"PrisonGameButton", "", "", "PrisonGame"},
        {"BlockGameButton", "", "", "BlockGame"},
        {"RythmGameButton", "", "", "RythmGame"},
        {"FishingGameButton", "", "", "FishingGame"},
        {"WispinRun", "", "RunMap1", "SampleScene"},
        {"WispinRun", "", "RunMap2", "RunMap2"},
        {"WispinRun", "", "RunMap3", "RunMap3"},
        {"WispinRun", "", "RunMap4", "RunMap4"},
        {"GhostGameButton", "", "GhostButton1", "Ghost"},
        {"GhostGameButton", "", "GhostButton2", "Ghost2"},
        {"GhostGameButton", "", "GhostButton3", "Ghost3"},
        {"BumperGameButton", "", "BumperButton1", "Bumpercar"},
        {"BumperGameButton", "", "BumperButton2", "Bumpercar2"},
        {"SumoGameButton", "", "SumoButton1", "Sumo"},
        {"SumoGameButton", "", "SumoButton2", "Sumo2"},
        {"SeaBattleGameButton", "", "SeaButton1", "SeaBattle"},
        {"SeaBattleGameButton", "", "SeaButton2", "SeaBattle2"},
        {"FunGameButton", "", "FunButton1", "FunGame"},
        {"FunGameButton", "", "FunButton2", "FunGame2"},
        {"NinjaGameButton", "", "NinjaButton1", "Ninja"},
        {"NinjaGameButton", "", "NinjaButton2", "Ninja2"},
        {"BasketballGameButton", "", "BasketBallButton1", "BasketBall"},
        {"BasketballGameButton", "", "BasketBallButton2", "BasketBall2"},
        {"DesertGameButton", "", "DesertButton1", "DesertGame"},
        {"DesertGameButton", "", "DesertButton2", "DesertGame2"},
        {"ColorGameButton", "", "ColorButton1", "ColorDash"},
        {"ColorGameButton", "", "ColorButton2", "ColorDash2"},
        {"BankGameButton", "", "BankButton1", "BankGame"},
        {"BankGameButton", "", "BankButton2", "BankGame2"},
        // The first boat button loads the second boat scene.
        {"BoatGameButton", "", "BoatButton1", "BoatGame2"},
        {"BoatGameButton", "", "BoatButton2", "BoatGame"},
        {"SoccerGameButton", "", "SoccerButton1", "Soccer"},
        {"SoccerGameButton", "", "SoccerButton2", "Soccer2"},
        {"RocketGameButton", "", "RocketButton1", "RocketGame"},
        {"RocketGameButton", "", "RocketButton2", "RocketGame2"},
    };
    // Race buttons and scenes share their number: map 5 gives RaceButton5 and RaceMap5.
    for (int map = 1; map <= 8; ++map) {
        cases.push_back(
            {"RaceGameButton", "", "RaceButton" + std::to_string(map), "RaceMap" + std::to_string(map)});
    }
    // These 14 maps need no tab press, because their list is the one shown when the tank screen
    // opens.
    for (int map = 1; map <= 14; ++map) {
        cases.push_back(
            {"TankGameButton", "", "TankButton" + std::to_string(map), "TankMap" + std::to_string(map)});
    }
    // The other two tank lists appear after their tab is pressed, so these rows name one. Map 3
    // gives TankButtonDeath3 with TankDeathmatch3, and TankButtonFlag3 with TankFlag3.
    for (int map = 1; map <= 6; ++map) {
        cases.push_back({"TankGameButton", "GameMode2Tank", "TankButtonDeath" + std::to_string(map),
                         "TankDeathmatch" + std::to_string(map)});
        cases.push_back({"TankGameButton", "GameMode3Tank", "TankButtonFlag" + std::to_string(map),
                         "TankFlag" + std::to_string(map)});
    }
    return cases;
}

using MenuButtons = MenuTest;

// With one person a one-scene game loads at once; a map game shows its map screen, whose button
// loads the map.
TEST_F(MenuButtons, EveryGameAndMapButtonLoadsItsScene) {
    int loads = 0;
    for (const GameCase& c : AllGameButtons()) {
        SCOPED_TRACE(c.game + " " + c.tab + " " + c.map);
        // The previous round ended in a game scene, so the menu has to be opened again.
        OpenMenu();
        // Taken after OpenMenu, whose own load is in the list too; from here a single further load
        // is allowed.
        const size_t before = harness_.LoadedScenes().size();
        // Player1 skips the bot question, which is asked for two or three people.
        ASSERT_TRUE(Press({"QuiqGameButton", c.game, "Player1"}));
        if (!c.tab.empty()) {
            ASSERT_TRUE(Press({c.tab}));
        }
        if (!c.map.empty()) {
            EXPECT_EQ(LastLoaded(), "Menu") << "a map game waits for its map";
            ASSERT_TRUE(Press({c.map}));
        }
        EXPECT_EQ(LastLoaded(), c.scene);
        EXPECT_EQ(harness_.LoadedScenes().size(), before + 1) << "exactly one load";
        ++loads;
    }
    // 24 rows are one-scene games. The map rows are 31 written out plus 8 race, 14 tank and 2 x 6
    // tab maps, 65 in all. A row added to or dropped from the list must change this sum.
    EXPECT_EQ(loads, 24 + 65);
}

TEST_F(MenuButtons, TheTankTabsShowOneListOfMapsAndWriteNoKey) {
    // Four people are not asked about bots, so the tank map screen follows at once.
    ASSERT_TRUE(Press({"QuiqGameButton", "TankGameButton", "Player4"}));
    struct Step {
        const char* tab;
        const char* shownList;
        // Index into the tab arrays, counted from 0: GameMode2Tank marks entry 1.
        int marked;
    };
    // Tab 1 comes last, so it is checked as a real switch back and not just as the state in which
    // the screen opened.
    const Step steps[] = {{"GameMode2Tank", "TankMapsDeathmatch", 1},
                          {"GameMode3Tank", "TankMapsFlag", 2},
                          {"GameMode1Tank", "TankMapsLastStanding", 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tab);
        ASSERT_TRUE(Press({step.tab}));
        for (const char* list : {"TankMapsLastStanding", "TankMapsDeathmatch", "TankMapsFlag"}) {
            EXPECT_EQ(Shown(list), std::string(list) == step.shownList) << list;
        }
        // Each tab has a Yes and a No object that must be opposites: with tab 2 marked, Yes[1] is
        // on, No[1] is off, and the other two pairs are the other way round.
        for (int tab = 0; tab < 3; ++tab) {
            EXPECT_EQ(Menu().GameModeTankYes[tab]->ActiveSelf(), tab == step.marked);
            EXPECT_EQ(Menu().GameModeTankNo[tab]->ActiveSelf(), tab != step.marked);
        }
        // The race tabs do store GameMode; the tank tabs just swap lists, as each map button
        // already leads to its own scene.
        EXPECT_FALSE(harness_.Store().HasKey("GameMode"));
    }
}

TEST_F(MenuButtons, TheRaceTabsChooseTheModeAndGoingBackResetsIt) {
    ASSERT_TRUE(Press({"QuiqGameButton", "RaceGameButton", "Player2", "NeedBotYes"}));
    EXPECT_FALSE(harness_.Store().HasKey("GameMode")) << "an untouched tab row is a lap race";
    ASSERT_TRUE(Press({"GameMode2Race"}));
    // The stored mode counts from 0, so the second tab writes 1.
    EXPECT_EQ(harness_.Store().GetInt("GameMode"), 1);
    EXPECT_TRUE(Menu().GameModeRaceYes[1]->ActiveSelf());
    EXPECT_FALSE(Menu().GameModeRaceYes[0]->ActiveSelf());

    ASSERT_TRUE(Press({"BackToPlayers"}));
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"SeatCount"});
    // GameMode was 1 a moment ago, so 0 shows that going back resets it. Otherwise the next race
    // would start in the mode that was given up.
    EXPECT_EQ(harness_.Store().GetInt("GameMode"), 0);
    EXPECT_EQ(harness_.Store().GetInt("NeedBot"), 0);
    // Goes forward again with another seat count, to see that the tab marks were reset along with
    // the stored mode.
    ASSERT_TRUE(Press({"Player3", "NeedBotYes"}));
    EXPECT_TRUE(Menu().GameModeRaceYes[0]->ActiveSelf()) << "tab 1 marked again";
    EXPECT_FALSE(Menu().GameModeRaceNo[0]->ActiveSelf());
    EXPECT_TRUE(Menu().GameModeRaceNo[1]->ActiveSelf());
    ASSERT_TRUE(Press({"RaceButton5"}));
    EXPECT_EQ(LastLoaded(), "RaceMap5");
    EXPECT_EQ(harness_.Store().GetInt("GameMode"), 0);
}

TEST_F(MenuButtons, TheBackButtonsOfTheQuickGameLeadBackAndClearTheBotAnswer) {
    ASSERT_TRUE(Press({"QuiqGameButton", "KnightsGameButton"}));
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"SeatCount"});
    // Written by hand because the bot question has not been reached at this point; a value of 1
    // makes the clearing visible.
    harness_.Store().SetInt("NeedBot", 1);
    ASSERT_TRUE(Press({"BackToMainMenu"}));
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"QuickGameList"});
    EXPECT_EQ(harness_.Store().GetInt("NeedBot"), 0);
    // The key is set to 0 and not removed, which GetInt alone might not tell apart.
    EXPECT_TRUE(harness_.Store().HasKey("NeedBot"));
    ASSERT_TRUE(Press({"BackToMain"}));
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"FirstCamera"});
    // The one load is the menu's own from the fixture: the back buttons switch screens and load no
    // scene.
    EXPECT_EQ(harness_.LoadedScenes().size(), 1u);
}

// The choice held by the menu is the last game button pressed.
TEST_F(MenuButtons, AOneSceneGameAfterAMapGameLoadsItsOwnScene) {
    // Sumo has maps and Hammer has none. If the Sumo choice were still held, Player4 would open a
    // map screen and no scene would load.
    ASSERT_TRUE(Press({"QuiqGameButton", "SumoGameButton", "BackToMainMenu", "HammerGameButton", "Player4"}));
    EXPECT_EQ(LastLoaded(), "HammerGame");
}

TEST_F(MenuButtons, WithTwoOrThreePeopleTheGameLoadsOnlyAfterTheBotAnswer) {
    for (const char* seats : {"Player2", "Player3"}) {
        for (const char* answer : {"NeedBotYes", "NeedBotNo"}) {
            SCOPED_TRACE(std::string(seats) + " " + answer);
            // The answer loads the game and leaves the menu, so each pair of seats and answer
            // starts from a new one.
            OpenMenu();
            ASSERT_TRUE(Press({"QuiqGameButton", "PieGameButton", seats}));
            EXPECT_EQ(ShownScreens(), std::vector<std::string>{"BotsCam"});
            // The seat button alone must not start the game; the load has to wait for either
            // answer.
            EXPECT_EQ(LastLoaded(), "Menu");
            ASSERT_TRUE(Press({answer}));
            EXPECT_EQ(LastLoaded(), "PieGame");
        }
    }
}

TEST_F(MenuButtons, TheBotQuestionGoesBackToTheSeatScreenThatAskedIt) {
    // The same bot screen serves the quick game and the tournament, so its back button has to
    // depend on the path taken. Both paths are tried, with a newly opened menu between them.
    ASSERT_TRUE(Press({"QuiqGameButton", "BoxGameButton", "Player2", "BotsBack"}));
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"SeatCount"});
    OpenMenu();
    ASSERT_TRUE(Press({"TournamentButton", "Player3", "BotsBack"}));
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"TournamentPlayers"});
}

}  // namespace
}  // namespace shell::testing
