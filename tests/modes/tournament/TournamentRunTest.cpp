/*
 * Starts each kind of tournament with menu buttons, lets it run and checks the order of loaded
 * scenes, the stored counters and the backup on disk. Play does this for one Case: it presses the
 * set-up buttons, steps until the crowning offers the menu button, then inspects what happened and
 * returns to the menu. All cases share one harness and one data folder, so the number of completed
 * tournaments grows from case to case and is passed in as finishedBefore.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "shell/backup/SaveObject.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

namespace modes {
namespace {

// Whole tournaments played headless from the menu: one person, bots in the other seats, through
// the built game (knights) and the placeholders of the rest, the standings after every game, the
// crowning and back to the menu.
class TournamentRun : public ::testing::Test {
protected:
    struct Case {
        const char* what;
        std::vector<std::string> setUp;  // the buttons after the tournament kinds screen
        int games;
    };

    TournamentRun() : harness_(Options(folder_)) { harness_.AddPersistentServices(); }
    static testsupport::SceneHarness::Options Options(const testsupport::TempFolder& folder) {
        testsupport::SceneHarness::Options options;
        options.dataFolder = folder.Path();
        // A fixed seed lets the random cups and the drawn list come out the same on each run.
        options.seed = 11;
        return options;
    }

    bool Press(const std::string& name) {
        if (!harness_.Press(name)) {
            // Records the failure but cannot stop the caller, so callers wrap this in ASSERT_TRUE.
            ADD_FAILURE() << "no active button " << name;
            return false;
        }
        harness_.Step(3);
        return true;
    }
    // Reads the save file from disk instead of the store, to see what really reached the backup. A
    // missing file, unreadable text or an absent key gives -1, which can never match the expected
    // count of 1 or more.
    int SavedCompletedTournaments() {
        const std::optional<std::string> text = engine::ReadWholeFile(folder_.Path() / "Saves" / "save.txt");
        if (!text) {
            return -1;
        }
        const std::optional<shell::SaveFileContents> saved = shell::SaveFileContents::Read(*text);
        if (!saved) {
            return -1;
        }
        for (const auto& [key, value] : saved->ints) {
            if (key == "CompletedTournaments") {
                return value;
            }
        }
        return -1;
    }

    void Play(const Case& test, int finishedBefore) {
        harness_.Load("Menu");
        harness_.Step(1);
        for (const char* button : {"TournamentButton", "Player1"}) {
            ASSERT_TRUE(Press(button));
        }
        for (const std::string& button : test.setUp) {
            ASSERT_TRUE(Press(button));
        }
        // Taken after the set-up presses and before waiting, so the list of played scenes begins
        // with the first game.
        const size_t from = harness_.LoadedScenes().size();
        ASSERT_TRUE(harness_.StepUntil(
            [&] {
                // The person closes a game's first-play tutorial and ends a round only bots play.
                for (const char* button : {"TutorialButton", "EndGameRound"}) {
                    if (harness_.Find(button) != nullptr) {
                        harness_.Press(button);
                    }
                }
                // The standings load after every game, so the scene name alone would stop too
                // early; the menu button marks the crowning.
                return harness_.LoadedScenes().back() == "TournamentScene" && harness_.Find("ButtonMenu");
            },
            120.0f * static_cast<float>(test.games)))
            << "the tournament never reached its crowning";
        const std::vector<std::string> played(harness_.LoadedScenes().begin() + static_cast<long>(from),
                                              harness_.LoadedScenes().end());
        // Game, standings, game, standings ...
        ASSERT_EQ(played.size(), static_cast<size_t>(test.games * 2));
        for (size_t i = 0; i < played.size(); ++i) {
            if (i % 2 == 1) {
                EXPECT_EQ(played[i], "TournamentScene") << i;
            } else {
                EXPECT_NE(harness_.Engine().Scenes().Find(played[i]), nullptr) << played[i];
            }
        }
        // The counter starts at zero, so after the third of three games it reads 2.
        EXPECT_EQ(harness_.Store().GetInt("TournamentLevelCount"), test.games - 1);
        EXPECT_EQ(harness_.Store().GetInt("CompletedTournaments"), finishedBefore + 1);
        EXPECT_EQ(SavedCompletedTournaments(), finishedBefore + 1)
            << "the backup holds the finished tournament";
        ASSERT_TRUE(Press("ButtonMenu"));
        EXPECT_EQ(harness_.LoadedScenes().back(), "Menu");
        EXPECT_TRUE(harness_.UndeclaredReads().empty());
    }

    // Must be declared before harness_: members are built in this order, and the harness options
    // take the folder's path.
    testsupport::TempFolder folder_{"tournament-run"};
    testsupport::SceneHarness harness_;
};

TEST_F(TournamentRun, EveryKindOfTournamentRunsFromTheMenuToItsCrowningAndBack) {
    const std::vector<std::string> fivePicks = {"BigPickKnightsGame", "BigPickSumo", "BigPickBoxGame",
                                                "BigPickGhost", "BigPickDinoGame"};
    std::vector<std::string> big5 = {"TournamentBigButton", "x5"};
    big5.insert(big5.end(), fivePicks.begin(), fivePicks.end());
    std::vector<std::string> big9 = {"TournamentBigButton", "x9", "BigPickKnightsGame"};
    // Tank and WestGame alternate, four and three times, between two KnightsGame picks: 1 + 7 + 1
    // = 9. Repeats are part of the check.
    for (int pick = 0; pick < 7; ++pick) {
        big9.push_back(pick % 2 == 0 ? "BigPickTank" : "BigPickWestGame");
    }
    big9.push_back("BigPickKnightsGame");
    const Case cases[] = {
        {"a random cup of three", {"TournamentRandom"}, 3},
        {"a random tank cup", {"TournamentTanksRandom"}, 3},
        {"a big tournament of five picks", big5, 5},
        {"a big tournament of seven drawn games", {"TournamentBigButton", "x7", "BigRandom"}, 7},
        {"a big tournament of nine picks", big9, 9},
        {"a versus tournament",
         {"TournamentVSButton", "VsPickKnightsGame", "VsPickBoxGame", "VsPickSumo"},
         3},
    };
    int finished = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Play(test, finished);
        ++finished;
        // A failed ASSERT inside Play leaves Play alone, so the loop has to stop itself; later
        // cases would otherwise count from a tournament that never finished.
        if (HasFatalFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace modes
