/*
 * Checks the texts and the picture on the profile and the table that links scenes to play
 * counters. Values go into the store first, then Open loads a menu scene that builds the profile
 * anew, and the tests read its widgets. Play time is the exception: it comes from GameData and is
 * followed from frame to frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "progression/profile/GamePlayCounters.h"
#include "progression/profile/ProfilePanel.h"
#include "progression/profile/ProfileScript.h"
#include "shell/backup/GameData.h"
#include "shell/ui/UiKit.h"
#include "support/SceneHarness.h"

namespace progression {
namespace {

using testsupport::SceneHarness;

class ProfileScriptTest : public ::testing::Test {
protected:
    ProfileScriptTest() : harness_(Options()) {
        harness_.Engine().Scenes().Register(1, "Menu", [this] {
            // GameData is created only when none is alive, since tests open the menu several times
            // and the play time must have one source.
            if (!shell::GameData::Instance.IsValid()) {
                engine::GameObject::Create("GameData")->AddComponent<shell::GameData>();
            }
            profile_ = BuildProfileScreens(shell::ui::MakeCanvas("MenuCanvas")).profile;
        });
    }
    static SceneHarness::Options Options() {
        SceneHarness::Options options;
        options.gameScenes = false;
        return options;
    }
    // Replaces profile_ with the newly built one. Statistics written to the store earlier are in
    // its texts after the extra frame.
    void Open() {
        harness_.Load("Menu");
        harness_.Step(1);
    }
    std::string Stat(const engine::Ref<engine::Text>& text) { return text->GetText(); }

    SceneHarness harness_;
    ProfileScript* profile_ = nullptr;
};

TEST_F(ProfileScriptTest, TheStatisticsReadInTheStoredLanguage) {
    struct Case {
        const char* language;
        const char* games;
        const char* earned;
    };
    // A language without words still shows its number, followed by the separating space, so "12 "
    // is the full text there.
    const Case cases[] = {
        {"English", "12 Games", "340 Coins"},
        {"Russian", "12 Игр", "340 Монет"},
        {"Japan", "12 ゲーム", "340 コイン"},
        {"Klingon", "12 ", "340 "},  // outside the twelve: no words
    };
    harness_.Store().SetInt("GamesPlayed", 12);
    harness_.Store().SetInt("CompletedTournaments", 3);
    harness_.Store().SetInt("CompletedAdventure", 1);
    harness_.Store().SetInt("EarnedCoins", 340);
    harness_.Store().SetInt("SpentCoins", 90);
    for (const Case& c : cases) {
        harness_.Store().SetString("Language", c.language);
        Open();
        EXPECT_EQ(Stat(profile_->Stat2), c.games) << c.language;
        EXPECT_EQ(Stat(profile_->Stat5), c.earned) << c.language;
    }
    // The loop ends on the unknown language, so English has to be stored again before the
    // remaining lines can be compared.
    harness_.Store().SetString("Language", "English");
    Open();
    EXPECT_EQ(Stat(profile_->Stat3), "3 Tournaments");
    EXPECT_EQ(Stat(profile_->Stat4), "1 Adventures");
    EXPECT_EQ(Stat(profile_->Stat6), "90 Coins");
}

TEST_F(ProfileScriptTest, PlayTimeReadsDaysHoursMinutesAndSeconds) {
    harness_.Store().SetString("Language", "English");
    Open();
    // The two spaces before the seconds belong to the text.
    EXPECT_EQ(profile_->PlayTimeText(2 * 3600 + 5 * 60 + 9), "0 Days, 2 Hours, 5 Minutes,  9 Seconds");
    // Fractions are cut off, not rounded: 86400 + 10800 + 5.9 seconds is one day, three hours and
    // 5 seconds.
    EXPECT_EQ(profile_->PlayTimeText(86400 + 3 * 3600 + 5.9), "1 Days, 3 Hours, 0 Minutes,  5 Seconds");

    // 3725 = 3600 + 2 * 60 + 5. What the next frame may add is a fraction of a second, which the
    // text drops.
    shell::GameData::Instance->timePlaying = std::chrono::duration<double>(3725.0);
    harness_.Step(1);
    EXPECT_EQ(Stat(profile_->Stat1), "0 Days, 1 Hours, 2 Minutes,  5 Seconds")
        << "follows the backup's clock";
}

TEST_F(ProfileScriptTest, TheMostPlayedGameShowsItsPictureTiesGoingToTheLaterGame) {
    Open();
    EXPECT_EQ(profile_->LevelImg->Sprite(), "UnknownGame") << "nothing played yet";

    const auto games = GamePlayCounters::All();
    // Games 3 and 20 tie at 7 while game 10 stays behind with 5. The winner is the tied game with
    // the higher index, so the order of All() matters for the picture.
    harness_.Store().SetInt(std::string(games[3].counterKey), 7);
    harness_.Store().SetInt(std::string(games[20].counterKey), 7);
    harness_.Store().SetInt(std::string(games[10].counterKey), 5);
    Open();
    EXPECT_EQ(profile_->LevelImg->Sprite(), games[20].picture);
    // LevelCounts uses the same index as All().
    EXPECT_EQ(profile_->LevelCounts[3], 7);
}

TEST(GamePlayCounters, EveryMapOfAGameCountsForThatGame) {
    EXPECT_EQ(GamePlayCounters::All().size(), 40u);
    EXPECT_EQ(GamePlayCounters::KeyForScene("KnightsGame"), "KnightsPlayed");
    EXPECT_EQ(GamePlayCounters::KeyForScene("TankDeathmatch4"), "TankPlayed");
    // This scene's name has nothing in common with its key, so the key cannot be formed by cutting
    // the scene name.
    EXPECT_EQ(GamePlayCounters::KeyForScene("SampleScene"), "RunPlayed");
    EXPECT_EQ(GamePlayCounters::KeyForScene("BoatGame2"), "BoatPlayed");
    EXPECT_EQ(GamePlayCounters::KeyForScene("TournamentScene"), "") << "not a mini-game";
}

}  // namespace
}  // namespace progression
