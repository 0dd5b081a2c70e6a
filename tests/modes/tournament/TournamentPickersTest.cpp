/*
 * Drives the tournament pickers through the menu's buttons: the big tournament's own picks and its
 * random draw, the random cups, and the versus picker. Each route ends the same way: the first
 * game is loaded as a scene and the later ones are left in the store under keys from Level2name
 * on. The cases follow that path by pressing buttons, stepping the clock to just before and just
 * after an expected moment, and then reading the last loaded scene, the store or the picker. Times
 * are checked as narrow windows, since the clock moves in whole frames.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/tournament/BigTournament.h"
#include "modes/tournament/CaseScript.h"
#include "modes/tournament/MiniGameSceneTable.h"
#include "modes/tournament/RandomBigTournament.h"
#include "modes/tournament/VsTournamentScript.h"
#include "shell/menu/MenuFixture.h"

namespace modes {
namespace {

class TournamentPickers : public shell::testing::MenuTest {
protected:
    // Four people, so every kind of tournament is open.
    void OpenKinds() { ASSERT_TRUE(Press({"TournamentButton", "Player4"})); }
    void OpenBig(int games) {
        OpenKinds();
        ASSERT_TRUE(Press({"TournamentBigButton", std::string("x") + std::to_string(games)}));
        // The picker reads the count at its next physics step.
        harness_.Step(3);
    }
    BigTournament& Big() { return *Object("BigTournamentCamera").GetComponent<BigTournament>(); }
    std::string Stored(int game) {
        return harness_.Store().GetString(std::string("Level") + std::to_string(game) + "name");
    }
    bool LoadsWithin(float seconds) {
        const size_t before = harness_.LoadedScenes().size();
        // Compares the number of loads and not the scene's name, so loading a scene of the same
        // name again would still be noticed.
        return harness_.StepUntil([&] { return harness_.LoadedScenes().size() > before; }, seconds);
    }
};

TEST_F(TournamentPickers, ABigTournamentStoresItsPicksAndLoadsTheFirstATenthOfASecondLater) {
    const std::vector<std::string> games = {"BoxGame",  "DinoGame",  "PieGame",   "MusicGame",  "WestGame",
                                            "PoolGame", "PlaneGame", "BlockGame", "KitchenGame"};
    for (int count : {5, 7, 9}) {
        SCOPED_TRACE(count);
        OpenMenu();
        // Written anew for each count, so that a leftover ninth game shows whether a shorter list
        // touches keys beyond its own.
        harness_.Store().SetString("Level9name", "Stale");
        OpenBig(count);
        for (int pick = 0; pick < count; ++pick) {
            ASSERT_TRUE(Press({std::string("BigPick") + games[static_cast<size_t>(pick)]}));
            if (pick < count - 1) {
                // Nothing marks the tournament as begun until the last pick completes the list.
                EXPECT_FALSE(harness_.Store().HasKey("IsBigTournament"));
            }
        }
        // Together with the 0.2 s window below this brackets the tenth of a second between the
        // last pick and the load.
        harness_.StepSeconds(0.05f);
        EXPECT_EQ(LastLoaded(), "Menu") << "not yet";
        ASSERT_TRUE(LoadsWithin(0.2f));
        EXPECT_EQ(LastLoaded(), games[0]);
        // The first game is loaded directly, so the stored names begin at 2: Level5name holds
        // games[4].
        for (int game = 2; game <= count; ++game) {
            EXPECT_EQ(Stored(game), games[static_cast<size_t>(game - 1)]);
        }
        EXPECT_EQ(Stored(9), count == 9 ? games[8] : "Stale") << "only the list's own keys";
        EXPECT_EQ(harness_.Store().GetInt("IsBigTournament"), 1);
        EXPECT_EQ(harness_.Store().GetInt("IsCups"), 1);
        EXPECT_EQ(harness_.Store().GetInt("BigGamesCount"), count);
    }
}

TEST_F(TournamentPickers, TheRowShowsThePicksAndClearStartsAgain) {
    OpenBig(5);
    ASSERT_TRUE(Press({"BigPickBoxGame", "BigPickKnightsGame"}));
    harness_.Step(1);
    EXPECT_EQ(Object("Slot1").GetComponent<engine::Image>()->Sprite(), "GameIcon_BoxGame");
    EXPECT_EQ(Object("Slot2").GetComponent<engine::Image>()->Sprite(), "GameIcon_KnightsGame");
    EXPECT_EQ(Object("Slot3").GetComponent<engine::Image>()->Sprite(), "PickSlot");
    EXPECT_FALSE(Object("Slot6").ActiveSelf()) << "five slots for five games";
    EXPECT_EQ(Object("PickCount").GetComponent<engine::Text>()->GetText(), "2 / 5");

    ASSERT_TRUE(Press({"BigClear"}));
    EXPECT_EQ(Big().GameCount, 0);
    EXPECT_EQ(Object("Slot1").GetComponent<engine::Image>()->Sprite(), "PickSlot");
    // Five picks, four of them the same game, fill the list, so a repeat takes a slot of its own.
    for (const char* game : {"SnowGame", "SnowGame", "SnowGame", "SnowGame", "PaintGame"}) {
        ASSERT_TRUE(Press({std::string("BigPick") + game}));
    }
    // A pick in the frame the list completed is ignored: the list is full.
    harness_.Press("BigPickBoxGame");
    EXPECT_EQ(Big().GameCount, 5);
    ASSERT_TRUE(LoadsWithin(0.3f));
    EXPECT_EQ(LastLoaded(), "SnowGame") << "one game may be picked several times";
    EXPECT_EQ(Stored(5), "PaintGame");
}

TEST_F(TournamentPickers, AGameWithMapsPlaysOneOfItsMapsDrawnAtEachPick) {
    OpenBig(9);
    for (int pick = 0; pick < 9; ++pick) {
        ASSERT_TRUE(Press({"BigPickGhost"}));
    }
    // The names are copied while the menu is still loaded, because the picker belongs to that
    // scene.
    const std::string first = Big().Levelname[0];
    std::set<std::string> drawn(Big().Levelname.begin(), Big().Levelname.end());
    // One draw shared by the whole list would give a single name nine times; two or more names
    // show that picks are drawn separately.
    EXPECT_GT(drawn.size(), 1u);
    for (const std::string& scene : drawn) {
        EXPECT_TRUE(scene == "Ghost" || scene == "Ghost2" || scene == "Ghost3") << scene;
    }
    ASSERT_TRUE(LoadsWithin(0.3f));
    EXPECT_EQ(LastLoaded(), first);
}

TEST_F(TournamentPickers, ARandomCupDrawsThreeDifferentGamesAndStartsFourSecondsIn) {
    std::set<std::string> all;
    for (int row = 0; row < MiniGameSceneTable::kRows; ++row) {
        all.insert(MiniGameSceneTable::Row(row).begin(), MiniGameSceneTable::Row(row).end());
    }
    // Accepts TankMap1 to TankMap14 and nothing else, as regex_match has to fit the whole name:
    // TankMap0 and TankMap15 both fail.
    const std::regex tankMap("TankMap([1-9]|1[0-4])");
    for (bool tanks : {false, true}) {
        // The games are drawn at random, so each kind of cup is repeated to give a duplicate or a
        // wrong scene a chance to turn up.
        for (int cup = 0; cup < 12; ++cup) {
            SCOPED_TRACE(std::string(tanks ? "tank cup " : "cup ") + std::to_string(cup));
            OpenMenu();
            OpenKinds();
            ASSERT_TRUE(Press({tanks ? "TournamentTanksRandom" : "TournamentRandom"}));
            // 3.85 s with no load, then a load within 0.3 s, places the start at about four
            // seconds.
            harness_.StepSeconds(3.85f);
            ASSERT_EQ(LastLoaded(), "Menu");
            ASSERT_TRUE(LoadsWithin(0.3f));
            const std::vector<std::string> cupGames = {LastLoaded(), Stored(2), Stored(3)};
            // A set drops repeats, so a size of three means that all three games differ.
            EXPECT_EQ(std::set<std::string>(cupGames.begin(), cupGames.end()).size(), 3u);
            EXPECT_NE(cupGames[0], "BankGame2") << "the first game plays the bank's first map only";
            for (const std::string& scene : cupGames) {
                if (tanks) {
                    EXPECT_TRUE(std::regex_match(scene, tankMap)) << scene;
                } else {
                    EXPECT_EQ(all.count(scene), 1u) << scene;
                }
            }
            EXPECT_EQ(harness_.Store().GetInt("IsCups"), 1);
        }
    }
}

TEST_F(TournamentPickers, LeavingACupBeforeItStartsStopsIt) {
    OpenKinds();
    ASSERT_TRUE(Press({"TournamentRandom"}));
    harness_.StepSeconds(2.0f);
    ASSERT_TRUE(Press({"RandomBack"}));
    // Two seconds were already spent, so this passes the four second mark by a wide margin and a
    // cup still running would have loaded.
    harness_.StepSeconds(5.0f);
    EXPECT_EQ(LastLoaded(), "Menu");
    EXPECT_FALSE(harness_.Store().HasKey("IsCups"));
    ASSERT_TRUE(Press({"TournamentRandom"}));
    harness_.StepSeconds(3.85f);
    EXPECT_EQ(LastLoaded(), "Menu") << "a new show, four seconds from its own start";
    EXPECT_TRUE(LoadsWithin(0.3f));
}

TEST_F(TournamentPickers, TheVersusPickerTakesThreeGamesAsTheyStandAndKeepsTheVersusMode) {
    OpenKinds();
    // The pick before the clear makes sure there is something to empty.
    ASSERT_TRUE(Press({"TournamentVSButton", "VsPickBoxGame", "VsClear"}));
    auto& versus = *Object("VSTournamentCamera").GetComponent<VsTournamentScript>();
    EXPECT_EQ(versus.GameCount, 0);
    ASSERT_TRUE(Press({"VsPickSoccer", "VsPickTank", "VsPickKnightsGame"}));
    // A fourth pick comes after the list is full and must not change it.
    harness_.Press("VsPickBoxGame");
    EXPECT_EQ(versus.GameCount, 3);
    ASSERT_TRUE(LoadsWithin(0.3f));
    EXPECT_EQ(LastLoaded(), "Soccer") << "a versus pick never draws a map";
    EXPECT_EQ(Stored(2), "TankMap1");
    EXPECT_EQ(Stored(3), "KnightsGame");
    // The versus mode is stored as 3, where the random cups and big tournaments above store 1.
    EXPECT_EQ(harness_.Store().GetInt("IsCups"), 3);
}

TEST_F(TournamentPickers, TheCupRollsUntilTheDrawsAndThenSoundsTheRevealThreeTimes) {
    OpenKinds();
    const float shown = harness_.Engine().GetTime().time;
    ASSERT_TRUE(Press({"TournamentRandom"}));
    const engine::AudioSource& source = *Object("RandomCamera").GetComponent<CaseScript>()->Source;
    auto stepTo = [&](float at) {
        // Steps to a moment counted from before the press, so the frames used by Press and by
        // earlier steps do not add up: going from 2.3 to 2.6 steps about 0.3 s.
        harness_.StepSeconds(shown + at - harness_.Engine().GetTime().time);
    };
    stepTo(2.3f);
    EXPECT_EQ(source.Clip()->Name(), "spin");
    EXPECT_TRUE(source.Loop());
    EXPECT_TRUE(source.IsPlaying());
    for (float hit : {2.5f, 3.0f, 3.5f}) {
        SCOPED_TRACE(hit);
        stepTo(hit + 0.1f);
        EXPECT_EQ(source.Clip()->Name(), "open");
        EXPECT_FALSE(source.Loop());
        // A sound that merely played on from 2.5 would stand near 0.6 s at 3.1, so a time near 0.1
        // shows a restart.
        EXPECT_NEAR(source.Time(), 0.1f, 0.05f) << "the reveal sound starts again";
    }
    EXPECT_EQ(LastLoaded(), "Menu");
    EXPECT_TRUE(LoadsWithin(0.45f));
}

TEST_F(TournamentPickers, TheRandomButtonDrawsTheWholeListGameByGameAndStartsIt) {
    for (int count : {5, 9}) {
        SCOPED_TRACE(count);
        OpenMenu();
        harness_.Store().SetString("Level9name", "Stale");
        OpenBig(count);
        // One pick is made first so that the count of 0 below proves the draw emptied the list.
        ASSERT_TRUE(Press({"BigPickBoxGame", "BigRandom"}));
        const float shown = harness_.Engine().GetTime().time;
        EXPECT_EQ(Big().GameCount, 0) << "the draw starts the list again";
        // The k-th game lands 1.45 s + (k - 1) x 0.85 s after the draw shows.
        for (int game = 1; game <= count; ++game) {
            // Game 1 lands at 1.45 s, game 5 at 4.85 s and game 9 at 8.25 s.
            const float at = 1.45f + 0.85f * static_cast<float>(game - 1);
            // Stops 0.05 s before the landing, and the next 0.1 s crosses it. Measuring from shown
            // each time keeps rounding to frames from building up over nine games.
            harness_.StepSeconds(at - 0.05f - (harness_.Engine().GetTime().time - shown));
            EXPECT_EQ(Big().GameCount, game - 1) << "before game " << game;
            harness_.StepSeconds(0.1f);
            EXPECT_EQ(Big().GameCount, game) << "after game " << game;
        }
        ASSERT_TRUE(LoadsWithin(0.2f));
        const std::string first = LastLoaded();
        EXPECT_NE(harness_.Engine().Scenes().Find(first), nullptr) << first;
        for (int game = 2; game <= count; ++game) {
            EXPECT_NE(harness_.Engine().Scenes().Find(Stored(game)), nullptr) << Stored(game);
        }
        // Works both ways: the old value must survive a draw of five and must be replaced by a
        // draw of nine.
        EXPECT_EQ(Stored(9) == "Stale", count != 9) << "nothing is stored past the chosen count";
        EXPECT_EQ(harness_.Store().GetInt("IsBigTournament"), 1);
    }
}

TEST_F(TournamentPickers, WhileADrawRunsTheGameClearAndRandomButtonsWaitAndLeavingDropsIt) {
    OpenBig(5);
    ASSERT_TRUE(Press({"BigRandom"}));
    // Games land at 1.45 s, 2.30 s and 3.15 s, so exactly two are in at 2.5 s and the draw is
    // still going.
    harness_.StepSeconds(2.5f);
    ASSERT_EQ(Big().GameCount, 2);
    const std::vector<std::string> drawn = Big().Levelname;
    // The draw card covers the grid, so the game buttons are pressed the way a script would.
    for (const char* button : {"BigPickBoxGame", "BigClear", "BigRandom"}) {
        harness_.Press(button);
        harness_.Step(1);
        EXPECT_EQ(Big().GameCount, 2) << button;
    }
    // The count alone would miss a name being swapped, so the names are compared too.
    EXPECT_EQ(Big().Levelname, drawn);
    auto* draw = Object("BigRandomDraw5").GetComponent<RandomBigTournament>();
    EXPECT_EQ(draw->LevelImageNum, 2);

    ASSERT_TRUE(Press({"BackToTournaments"}));
    EXPECT_FALSE(Object("BigRandomDraw5").ActiveSelf());
    // The whole draw needs 4.85 s for five games, so a draw that kept running unseen would have
    // finished by now.
    harness_.StepSeconds(6.0f);
    EXPECT_EQ(Big().GameCount, 0) << "a dropped draw writes nothing more";
    EXPECT_EQ(LastLoaded(), "Menu");

    ASSERT_TRUE(Press({"TournamentBigButton", "x5"}));
    harness_.Step(3);
    EXPECT_FALSE(Object("BigRandomDraw5").ActiveSelf()) << "the grid again, not the old draw";
    ASSERT_TRUE(Press({"BigRandom"}));
    // The same object is shown again, so its progress of 2 from the dropped draw has to be reset.
    EXPECT_EQ(draw->LevelImageNum, 0) << "showing the draw starts it from the first game";
    // Just past the fifth landing at 4.85 s and before the load that follows a full list.
    harness_.StepSeconds(4.9f);
    EXPECT_EQ(Big().GameCount, 5);
    EXPECT_TRUE(LoadsWithin(0.2f));
}

}  // namespace
}  // namespace modes
