/*
 * Plays the standings scene that follows a tournament game and checks its timing, its totals, what
 * it stores and where it leads. A test hands Open the round's points and the earlier totals, steps
 * the harness through time, then reads the board, the stored keys and the list of loaded scenes.
 * Seats 0 to 3 are Red, Blue, Green and Yellow, and the versus teams pair 0 with 3 and 1 with 2.
 * The waits lean on one timetable: a first reveal at 0.2 s, two seconds between reveals, and the
 * next scene or the crowning 3.5 s after the last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "modes/tournament/StandingsFixture.h"
#include "shell/backup/SaveObject.h"

namespace modes {
namespace {

using Standings = testing::StandingsTest;

// When each seat's cover goes and when the standings go on to the next game.
struct Timeline {
    std::array<bool, 4> shown{};
    // Stays empty for a seat whose cover was still on when watching ended, which keeps "not
    // revealed" apart from a reveal at time zero.
    std::array<std::optional<float>, 4> revealed;
    std::optional<float> leftAt;
};

class StandingsTimeline : public Standings {
protected:
    // Samples the scene after each step until another scene loads or the given time has passed.
    // Panels are read once, after the first step; covers are read on the later steps. Call it
    // straight after Open, since a reveal that has already happened would be stamped too late.
    Timeline Watch(float seconds) {
        Timeline seen;
        // The standings' own load is already in this count, so growth beyond it means that the
        // scene has moved on, whatever the next scene is called.
        const size_t loads = harness_.LoadedScenes().size();
        harness_.Step(1);
        for (int seat = 0; seat < 4; ++seat) {
            seen.shown[static_cast<size_t>(seat)] =
                Board().CountObjects[static_cast<size_t>(seat)]->ActiveSelf();
        }
        while (Since() < seconds && !seen.leftAt) {
            harness_.Step(1);
            if (harness_.LoadedScenes().size() > loads) {
                seen.leftAt = Since();
                // Leaves before the covers are read again, because the board belongs to the scene
                // that has just been left.
                break;
            }
            for (int seat = 0; seat < 4; ++seat) {
                // Only the first uncovered step is kept; without the empty check, later steps
                // would overwrite the reveal with the latest time.
                if (!seen.revealed[static_cast<size_t>(seat)] && !Covered(seat)) {
                    seen.revealed[static_cast<size_t>(seat)] = Since();
                }
            }
        }
        return seen;
    }
};

TEST_F(StandingsTimeline, SeatsInPlayAreRevealedTwoSecondsApartAndTheNextGameFollowsThreeAndAHalfLater) {
    struct Case {
        int players;
        int needBot;
        int isCups;
        std::array<float, 4> revealAt;  // 0: the seat's panel is not shown
        float leaveAt;
    };
    // The leaving time is the last reveal plus 3.5 s: 6.2 gives 9.7, 4.2 gives 7.7 and 2.2 gives
    // 5.7. A lone player gets four panels even with needBot 0, while two or three players get the
    // remaining seats only with needBot 1. In the versus row two seats share each reveal, so four
    // panels need no longer than two.
    const Case cases[] = {
        {1, 0, 1, {0.2f, 2.2f, 4.2f, 6.2f}, 9.7f},
        {4, 0, 1, {0.2f, 2.2f, 4.2f, 6.2f}, 9.7f},
        {2, 0, 1, {0.2f, 2.2f, 0, 0}, 5.7f},
        {2, 1, 1, {0.2f, 2.2f, 4.2f, 6.2f}, 9.7f},
        {3, 0, 1, {0.2f, 2.2f, 4.2f, 0}, 7.7f},
        {3, 1, 1, {0.2f, 2.2f, 4.2f, 6.2f}, 9.7f},
        // The versus teams: Red with Yellow, then Blue with Green.
        {4, 0, 3, {0.2f, 2.2f, 2.2f, 0.2f}, 5.7f},
    };
    // A change is noticed only at the end of a step, so the times are compared with a thirtieth of
    // a second to spare.
    constexpr float kFrame = 1.0f / 30.0f;
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.players) + " players, bots " + std::to_string(test.needBot) +
                     ", mode " + std::to_string(test.isCups));
        Open({.isCups = test.isCups,
              .players = test.players,
              .needBot = test.needBot,
              .points = {1, 1, 1, 1}});
        // Twelve seconds outlast the longest expected stay of 9.7 s, so an empty leftAt means the
        // scene failed to leave, not that watching stopped early.
        const Timeline seen = Watch(12.0f);
        for (int seat = 0; seat < 4; ++seat) {
            const float at = test.revealAt[static_cast<size_t>(seat)];
            EXPECT_EQ(seen.shown[static_cast<size_t>(seat)], at > 0) << "panel " << seat;
            if (at > 0) {
                // Has to be an assertion that ends the test, as the next line dereferences the
                // optional.
                ASSERT_TRUE(seen.revealed[static_cast<size_t>(seat)].has_value()) << "seat " << seat;
                EXPECT_NEAR(*seen.revealed[static_cast<size_t>(seat)], at, kFrame) << "seat " << seat;
            }
        }
        ASSERT_TRUE(seen.leftAt.has_value());
        EXPECT_NEAR(*seen.leftAt, test.leaveAt, kFrame);
        EXPECT_EQ(LastLoaded(), "KnightsGame");
        EXPECT_EQ(Int("TournamentLevelCount"), 1);
    }
}

TEST_F(Standings, ScorersDanceAndGainTheirPointsOthersSulkAndBrokenPointsChangeNothing) {
    // The new totals are 1 + 3 = 4, 2 + 0 = 2 and 3 + 2 = 5; the -1 is not added, so Yellow keeps
    // 4.
    Open({.points = {3, 0, 2, -1}, .totals = {1, 2, 3, 4}});
    EXPECT_EQ(TotalShown(3), "4") << "the totals so far show from the start";
    // Falls between the last reveal at 6.2 s and the departure at 9.7 s, when the four results are
    // visible together.
    harness_.StepSeconds(6.5f);
    EXPECT_TRUE(Playing(0, "WinDance"));
    EXPECT_TRUE(Playing(1, "SadAnimation"));
    EXPECT_TRUE(Playing(2, "WinDance"));
    EXPECT_TRUE(Playing(3, "Idle")) << "a negative result is neither a win nor a loss";
    EXPECT_FALSE(Covered(3));
    const std::array<const char*, 4> totals = {"4", "2", "5", "4"};
    for (int seat = 0; seat < 4; ++seat) {
        const bool scored = seat == 0 || seat == 2;
        EXPECT_EQ(TotalShown(seat), totals[static_cast<size_t>(seat)]) << seat;
        EXPECT_EQ(Board().Stars[static_cast<size_t>(seat)]->ActiveSelf(), scored) << seat;
        EXPECT_EQ(Board().PlusObj[static_cast<size_t>(seat)]->ActiveSelf(), scored) << seat;
    }
    // Brings the total to 10 s, just past the departure, so the stored totals are read after the
    // scene has handed over.
    harness_.StepSeconds(3.5f);
    ASSERT_EQ(LastLoaded(), "KnightsGame");
    EXPECT_EQ(Int("RedPlayerCount"), 4);
    EXPECT_EQ(Int("BluePlayerCount"), 2);
    EXPECT_EQ(Int("GreenPlayerCount"), 5);
    EXPECT_EQ(Int("YellowPlayerCount"), 4);
}

TEST_F(Standings, AScorerGetsARisingPlusLabelAtItsTotalThatGoesOnceItHasRisen) {
    Open({.players = 2, .points = {3, 2, 0, 0}});
    // Collects the texts of the live plus labels. A multiset keeps duplicates, so a scorer given
    // two "+3" labels would fail the comparison. Objects being destroyed are still listed in the
    // world and have to be skipped, or a label that has finished would count as shown.
    auto labels = [this] {
        std::multiset<std::string> shown;
        for (const auto& object : harness_.Engine().GetWorld().Objects()) {
            if (object->Name() != "PlusLabel" || object->IsDestroying()) {
                continue;
            }
            shown.insert(
                object->GetTransform().Find("Text")->Owner().GetComponent<engine::Text>()->GetText());
            // On the scorer's panel, where its total is.
            const engine::GameObject* panel = &object->GetTransform().Parent()->Owner();
            EXPECT_TRUE(panel == Board().CountObjects[0].Get() || panel == Board().CountObjects[1].Get());
        }
        return shown;
    };
    // The looks come 0.1 s after the reveals at 0.2 s and 2.2 s. At 2.3 s only "+2" may remain, so
    // a label has to be gone within 2.1 s of its reveal. The last look, at 4.3 s, is still before
    // the departure at 5.7 s, so the labels vanish by themselves and not with the scene.
    harness_.StepSeconds(0.3f);
    EXPECT_EQ(labels(), (std::multiset<std::string>{"+3"}));
    harness_.StepSeconds(2.0f);
    EXPECT_EQ(labels(), (std::multiset<std::string>{"+2"}));
    harness_.StepSeconds(2.0f);
    EXPECT_TRUE(labels().empty());
}

TEST_F(Standings, EachGameOfTheListLeadsToTheNextAndTheLastToTheCrowning) {
    struct Case {
        int bigGames;
        int game;
        int staleBigGames;  // an older "BigGamesCount" a three-game cup must ignore
    };
    // A bigGames of 0 stands for the three-game cup. The row with a stale count of 9 would lead on
    // to a fourth game if the cup read that count. For the sizes 5, 7 and 9 the rows cover the
    // last game and at least one before it.
    const Case cases[] = {{0, 1, 0}, {0, 2, 0}, {0, 3, 9}, {5, 3, 0}, {5, 4, 0}, {5, 5, 0},
                          {7, 5, 0}, {7, 6, 0}, {7, 7, 0}, {9, 7, 0}, {9, 8, 0}, {9, 9, 0}};
    for (const Case& test : cases) {
        const int games = test.bigGames > 0 ? test.bigGames : 3;
        SCOPED_TRACE("game " + std::to_string(test.game) + " of " + std::to_string(games));
        harness_.Store().SetInt("BigGamesCount", test.staleBigGames);
        Open({.game = test.game, .bigGames = test.bigGames, .points = {1, 0, 0, 0}});
        // Counted after Open, so that the standings' own load is not taken for the step to the
        // next game.
        const size_t loads = harness_.LoadedScenes().size();
        // Just past the 9.7 s of a four-seat board: long enough for one move onward, and too short
        // for a second scene to follow unnoticed.
        harness_.StepSeconds(9.8f);
        if (test.game < games) {
            ASSERT_EQ(harness_.LoadedScenes().size(), loads + 1);
            EXPECT_EQ(LastLoaded(), Game(test.game + 1));
            EXPECT_EQ(Int("TournamentLevelCount"), test.game);
        } else {
            EXPECT_EQ(harness_.LoadedScenes().size(), loads) << "the last game stays for the crowning";
            EXPECT_TRUE(Crowned(0));
            // The count moves on only together with a next game. After game 2 of 3 it is 2, but
            // after game 3 of 3 it is still 2.
            EXPECT_EQ(Int("TournamentLevelCount"), test.game - 1);
        }
    }
}

TEST_F(Standings, TheCrowningHonoursEveryTiedLeaderAndThenPaysTheTournament) {
    harness_.Store().SetInt("RedScore", 100);
    harness_.Store().SetFloat("CurPoints", 10.0f);
    harness_.Store().SetInt("CompletedTournaments", 2);
    // The finals are 5 + 0 = 5, 4 + 3 = 7, 6 + 1 = 7 and 2 + 0 = 2, so Blue and Green tie for the
    // lead. Each gets the full 250 rather than a share of it, and Red keeps the 100 it had.
    Open({.game = 3, .points = {0, 3, 1, 0}, .totals = {5, 4, 6, 2}});
    harness_.StepSeconds(9.8f);
    const std::array<bool, 4> crowned = {false, true, true, false};
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(Crowned(seat), crowned[static_cast<size_t>(seat)]) << seat;
        EXPECT_EQ(Playing(seat, "Winner"), crowned[static_cast<size_t>(seat)]) << seat;
    }
    EXPECT_EQ(Int("BlueScore"), 250);
    EXPECT_EQ(Int("GreenScore"), 250);
    EXPECT_EQ(Int("RedScore"), 100);
    EXPECT_EQ(Int("YellowScore"), 0);
    EXPECT_EQ(Int("RedWeekScore"), 0);
    EXPECT_FALSE(MenuButtonShown());
    // Payment comes in two stages: the colours' scores at the crowning, then CurPoints and the
    // tournament count about when the menu button appears. Here the second stage must not have
    // happened yet.
    EXPECT_EQ(harness_.Store().GetFloat("CurPoints"), 10.0f);

    // Two seconds later CurPoints has gone from 10 to 60 and the completed tournaments from 2 to
    // 3.
    harness_.StepSeconds(2.0f);
    EXPECT_TRUE(MenuButtonShown());
    EXPECT_EQ(harness_.Store().GetFloat("CurPoints"), 60.0f);
    EXPECT_EQ(Int("CompletedTournaments"), 3);
    // The finished tournament is in the backup written at the same moment.
    const std::optional<std::string> text = engine::ReadWholeFile(folder_.Path() / "Saves" / "save.txt");
    ASSERT_TRUE(text.has_value());
    const std::optional<shell::SaveFileContents> saved = shell::SaveFileContents::Read(*text);
    ASSERT_TRUE(saved.has_value());
    const auto entry = std::find_if(saved->ints.begin(), saved->ints.end(),
                                    [](const auto& pair) { return pair.first == "CompletedTournaments"; });
    // Guards the dereference below; a key missing from the backup ends the test here.
    ASSERT_NE(entry, saved->ints.end());
    EXPECT_EQ(entry->second, 3);

    ASSERT_TRUE(harness_.Press("ButtonMenu"));
    harness_.Step(1);
    EXPECT_EQ(LastLoaded(), "Menu");
}

TEST_F(Standings, ATournamentOfNothingButTiesCrownsAllFourColoursEvenWithoutTheirPlayers) {
    // Nobody scores, so four equal totals tie for the lead although only two seats are in play.
    // With two panels the crowning comes at 2.2 + 3.5 = 5.7 s, which the wait of 6 s covers.
    Open({.players = 2, .game = 3, .points = {0, 0, 0, 0}});
    harness_.StepSeconds(6.0f);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_TRUE(Crowned(seat)) << seat;
        EXPECT_EQ(Int(Colour(seat) + "Score"), 250) << seat;
    }
    // The weekly score is Red's alone in these tests: it grows by the same 250 when Red is crowned
    // and stays at 0 when Red is not.
    EXPECT_EQ(Int("RedWeekScore"), 250);
}

TEST_F(Standings, NineGamesWonOrLostAloneOnRedUnlockTheirAchievements) {
    struct Case {
        int players;
        int bigGames;
        int redTotal;  // before the last round's 3 or 0
        int redPoints;
        bool allWon;
        bool noneWon;
    };
    // Nine wins at 3 points each make 27, so 24 + 3 earns the first achievement and 0 + 0 the
    // second. The other rows each break one condition: a second player, a perfect 21 over seven
    // games, or 23 + 3 = 26, one point short.
    const Case cases[] = {
        {1, 9, 24, 3, true, false},  {1, 9, 0, 0, false, true},   {2, 9, 24, 3, false, false},
        {1, 7, 18, 3, false, false}, {1, 9, 23, 3, false, false}, {2, 9, 0, 0, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.players) + " players, " + std::to_string(test.bigGames) +
                     " games, Red " + std::to_string(test.redTotal + test.redPoints));
        // The store is shared by the cases, so an achievement unlocked in one row would otherwise
        // still read 1 in the next.
        for (const char* key : {"Achive28", "Achive29"}) {
            harness_.Store().DeleteKey(key);
        }
        Open({.players = test.players,
              .game = test.bigGames,
              .bigGames = test.bigGames,
              .points = {test.redPoints, 1, 0, 0},
              .totals = {test.redTotal, 0, 0, 0}});
        harness_.StepSeconds(10.0f);
        EXPECT_EQ(Int("Achive28"), test.allWon ? 1 : 0);
        EXPECT_EQ(Int("Achive29"), test.noneWon ? 1 : 0);
    }
}

TEST_F(Standings, RedsDancesCountOnceEachWithOnePlayerAndTheTenthUnlocksAchievement27) {
    struct Case {
        int players;
        bool allSeen;  // every dance already recorded
        int count;
        int countAfter;
        bool unlocked;
    };
    // The first row starts at a count of nine with no dance recorded, so the unlocking follows the
    // stored count and not the number of recorded dances.
    const Case cases[] = {
        {1, false, 9, 9, true},  // the tenth new dance unlocks at once
        {1, false, 3, 4, false},
        {1, true, 5, 5, false},  // a dance seen before counts nothing
        {2, false, 3, 3, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.players) + " players, count " + std::to_string(test.count));
        harness_.Store().DeleteKey("Achive27");
        for (int dance = 1; dance <= 10; ++dance) {
            harness_.Store().SetInt("DAnceAchieve" + std::to_string(dance), test.allSeen ? 1 : 0);
        }
        harness_.Store().SetInt("DanceAchieveCount", test.count);
        Open({.players = test.players, .points = {2, 0, 0, 0}});
        harness_.StepSeconds(0.3f);
        ASSERT_TRUE(Playing(0, "WinDance"));
        EXPECT_EQ(Int("Achive27"), test.unlocked ? 1 : 0);
        // The count is compared only where nothing was unlocked, so the 9 expected in the first
        // row is not checked.
        if (!test.unlocked) {
            EXPECT_EQ(Int("DanceAchieveCount"), test.countAfter);
        }
        // Adding up the flags avoids depending on which dance was played: one new dance raises the
        // sum from 0 to 1, and with two players it stays 0.
        int recorded = 0;
        for (int dance = 1; dance <= 10; ++dance) {
            recorded += Int("DAnceAchieve" + std::to_string(dance));
        }
        EXPECT_EQ(recorded, test.allSeen ? 10 : (test.players == 1 ? 1 : 0));
    }
}

TEST_F(Standings, VersusTeamsShareTheirPointsOnceAndTheWinningTeamIsPaid) {
    // Yellow and Green have 9 stored as their own totals, a number that would stand out if the
    // board showed it or the teams added it in.
    Open({.isCups = 3, .game = 3, .points = {2, 3, 3, 3}, .totals = {4, 2, 9, 9}});
    EXPECT_EQ(TotalShown(3), "4") << "Yellow shows the Red team's total";
    EXPECT_EQ(TotalShown(2), "2") << "Green shows the Blue team's total";
    // The versus reveals end at 2.2 s, so the crowning at 5.7 s has passed, while the tournament's
    // completion is checked only after two more seconds.
    harness_.StepSeconds(6.0f);
    // Red team 4 + 2 = 6, Blue team 2 + 3 = 5; the Green and Yellow points are the teams' own.
    EXPECT_EQ(Int("RedPlayerCount"), 6);
    EXPECT_EQ(Int("BluePlayerCount"), 5);
    EXPECT_EQ(Int("GreenPlayerCount"), 9) << "untouched";
    for (int seat : {0, 3}) {
        EXPECT_EQ(TotalShown(seat), "6");
        EXPECT_TRUE(Crowned(seat));
    }
    for (int seat : {1, 2}) {
        EXPECT_EQ(TotalShown(seat), "5");
        EXPECT_FALSE(Crowned(seat));
    }
    EXPECT_EQ(Int("RedScore"), 250);
    EXPECT_EQ(Int("RedWeekScore"), 250);
    EXPECT_EQ(Int("YellowScore"), 250);
    EXPECT_EQ(Int("BlueScore"), 0);
    harness_.StepSeconds(2.0f);
    EXPECT_EQ(Int("CompletedTournaments"), 1);
}

TEST_F(Standings, VersusPanelsFollowThePeopleWhateverTheBotAnswer) {
    // Three players with needBot 1 fill four panels in a cup, as the timeline table shows; in the
    // versus the same answer leaves the fourth panel hidden.
    Open({.isCups = 3, .players = 3, .needBot = 1, .points = {1, 1, 1, 1}});
    harness_.Step(1);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(Board().CountObjects[static_cast<size_t>(seat)]->ActiveSelf(), seat < 3) << seat;
    }
}

TEST_F(Standings, TheVersusOnlyStandingsCrownWithoutPayingAnything) {
    // The second argument opens another scene with the same stored values. Both teams hold 3, a
    // draw that would pay 250 to the four colours in the tournament's own standings.
    Open({.isCups = 3, .game = 3, .points = {0, 0, 0, 0}, .totals = {3, 3, 0, 0}}, "VersusStandings");
    harness_.StepSeconds(5.8f);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_TRUE(Crowned(seat)) << "a draw crowns both teams";
    }
    // Goes past the moment when the tournament standings would pay CurPoints and count the
    // tournament, so that the zeros below cover both stages of payment.
    harness_.StepSeconds(2.0f);
    EXPECT_TRUE(MenuButtonShown());
    for (const char* key :
         {"RedScore", "BlueScore", "GreenScore", "YellowScore", "RedWeekScore", "CompletedTournaments"}) {
        EXPECT_EQ(Int(key), 0) << key;
    }
    EXPECT_EQ(harness_.Store().GetFloat("CurPoints"), 0.0f);
    // The backup follows the store frame by frame; it holds no payout either.
    if (const auto text = engine::ReadWholeFile(folder_.Path() / "Saves" / "save.txt")) {
        const std::optional<shell::SaveFileContents> saved = shell::SaveFileContents::Read(*text);
        ASSERT_TRUE(saved.has_value());
        for (const auto& [key, value] : saved->ints) {
            if (key == "RedScore" || key == "CompletedTournaments") {
                EXPECT_EQ(value, 0) << key;
            }
        }
    }

    // With a game still to come, this scene moves on like the tournament's: game 2 leads to the
    // third, and the count becomes 2.
    Open({.isCups = 3, .game = 2, .points = {1, 0, 0, 0}}, "VersusStandings");
    harness_.StepSeconds(5.8f);
    EXPECT_EQ(LastLoaded(), "Sumo");
    EXPECT_EQ(Int("TournamentLevelCount"), 2);
}

TEST_F(Standings, ABrokenStoredTournamentLeadsBackToTheMenuInsteadOfStranding) {
    struct Case {
        const char* what;
        int isCups;
        int storedGame;  // "TournamentLevelCount"
        int bigGames;
        const char* nextScene;
        bool loadsMenu;  // else the menu button waits
        const char* logged;
    };
    // The first two rows have a sound count but a next scene that cannot be loaded, and the game
    // goes to the menu by itself. In the others the count, the size or the mode is wrong; the
    // standings stay open and the player leaves by the button.
    const Case cases[] = {
        {"an unknown next scene", 1, 0, 0, "NoSuchGame", true, "NoSuchGame"},
        {"an empty next scene", 1, 1, 0, "", true, "unknown scene"},
        {"a count past the list", 1, 12, 0, "Sumo", false, "TournamentLevelCount"},
        {"a negative count", 1, -3, 0, "Sumo", false, "TournamentLevelCount"},
        {"a big tournament of no size", 1, 4, 4, "Sumo", false, "cannot place"},
        {"no tournament at all", 0, 0, 0, "Sumo", false, "outside a tournament"},
        {"the versus past its three games", 3, 5, 0, "Sumo", false, "cannot place"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Writes the tournament first; the broken count and scene name go in afterwards, so they
        // are what the scene finds when it loads.
        Store({.isCups = test.isCups, .bigGames = test.bigGames, .points = {1, 1, 1, 1}});
        harness_.Store().SetInt("TournamentLevelCount", test.storedGame);
        // The stored count is one behind the game being shown, so the next game's name is two
        // further on: a count of 0 reads "Level2name". The clamp keeps the key within 2 to 9 for
        // broken counts, so 12 gives 9 and -3 gives 2.
        const std::string key = "Level" + std::to_string(std::clamp(test.storedGame + 2, 2, 9)) + "name";
        harness_.Store().SetString(key, test.nextScene);
        // The log keeps growing from case to case. Searching only from this line on stops a
        // message of an earlier row from satisfying a later one.
        const int logLines = static_cast<int>(harness_.Log().Lines().size());
        harness_.Load("TournamentScene");
        harness_.StepSeconds(12.0f);
        if (test.loadsMenu) {
            EXPECT_EQ(LastLoaded(), "Menu");
        } else {
            EXPECT_EQ(LastLoaded(), "TournamentScene");
            EXPECT_TRUE(MenuButtonShown());
        }
        bool logged = false;
        for (size_t line = static_cast<size_t>(logLines); line < harness_.Log().Lines().size(); ++line) {
            logged = logged || harness_.Log().Lines()[line].text.find(test.logged) != std::string::npos;
        }
        EXPECT_TRUE(logged) << "the log names " << test.logged;
    }
}

}  // namespace
}  // namespace modes
