/*
 * Plays the level badge, the profile and the level-up panel in a small menu scene built for these
 * tests. Open stores a level and points, loads the scene and waits for the ad service's probe; the
 * tests then press buttons by name and read the results from the store and the widgets. The scene
 * builder fills screens_ and provider_, so neither can be used before the first Open. Video
 * rewards are scripted through provider_ or by setting the reward's flag in the store.
 */
#include <gtest/gtest.h>

#include "../ads/AdServiceFixture.h"
#include "engine/ui/Image.h"
#include "progression/ads/AdManager.h"
#include "progression/profile/LevelController.h"
#include "progression/profile/ProfilePanel.h"
#include "progression/profile/ProfileScript.h"
#include "shell/achievements/AchievUnlock.h"
#include "shell/backup/GameData.h"
#include "shell/keys/SettingsKeys.h"
#include "shell/ui/UiKit.h"
#include "support/SceneHarness.h"

namespace progression {
namespace {

using testsupport::SceneHarness;

// The menu's level badge, profile and level-up panel with the run's services.
class LevelControllerTest : public ::testing::Test {
protected:
    LevelControllerTest() : harness_(Options()) {
        config_.ProbeAt("/ok");
        harness_.Engine().Scenes().Register(1, "Menu", [this] {
            // Skipped while an AchievUnlock is alive, so a second Open in the same test does not
            // create the services twice and keeps the provider it already has.
            if (!shell::AchievUnlock::Instance.IsValid()) {
                engine::GameObject::Create("AchievUnlock")->AddComponent<shell::AchievUnlock>();
                auto* data = engine::GameObject::Create("GameData")->AddComponent<shell::GameData>();
                data->Keys = shell::BackedUpKeys(engine::SettingType::Int);
                adtest::MakeAdManager(provider_);
            }
            // Runs on each load and replaces the previous screens, which is why the tests reach
            // the controller through Level() instead of holding a pointer across an Open.
            screens_ = BuildProfileScreens(shell::ui::MakeCanvas("MenuCanvas"));
        });
    }
    static SceneHarness::Options Options() {
        SceneHarness::Options options;
        options.gameScenes = false;
        return options;
    }
    // The store is written before the load because the screens take their level and points from
    // it. A failed ASSERT in here leaves only Open, not the test that called it.
    void Open(int level, float points) {
        harness_.Store().SetInt("CurLevel", level);
        harness_.Store().SetFloat("CurPoints", points);
        harness_.Load("Menu");
        // The probe is awaited only until the provider has created its first video; a later Open
        // in the same test goes straight on.
        if (provider_->VideosCreated() == 0) {
            ASSERT_TRUE(adtest::StepUntilProbed(harness_));
        }
        harness_.Step(1);
    }
    LevelController& Level() { return *screens_.level; }
    bool Active(const engine::ObjectRef& object) { return object->ActiveInHierarchy(); }
    int Int(const char* key) { return harness_.Store().GetInt(key); }
    // A running count, so tests compare it with a value taken earlier and not with a fixed number.
    int Saves() { return shell::GameData::Instance->SaveNum; }

    // Declared before harness_ and therefore destroyed after it.
    adtest::ProbeConfig config_;
    SceneHarness harness_;
    ProfileScreens screens_;
    ScriptedVideoProvider* provider_ = nullptr;
};

TEST_F(LevelControllerTest, EachLevelNeedsFiftyPointsMoreAndPaysTwoHundredCoinsMore) {
    struct Case {
        int level;
        float needStart;
        int coinsStart;
        float need;
        int coins;
    };
    // Both values grow from their start by a step for each level, counting the current one: need =
    // start + 50 * (level + 1) and coins = start + 200 * (level + 1). For level 3 with starts 10
    // and 5 that gives 10 + 200 = 210 and 5 + 800 = 805.
    const Case cases[] = {
        {0, 0, 0, 50, 200},
        {1, 0, 0, 100, 400},
        {49, 0, 0, 2500, 10000},
        {3, 10, 5, 210, 805},
    };
    Open(0, 0);
    for (const Case& c : cases) {
        Level().CurLevel = c.level;
        Level().NeedPointStart = c.needStart;
        Level().CurCoinsStart = c.coinsStart;
        Level().GetLevel();
        EXPECT_EQ(Level().NeedPoint, c.need) << c.level;
        EXPECT_EQ(Level().CurCoins, c.coins) << c.level;
    }
}

TEST_F(LevelControllerTest, WithEnoughPointsTheBadgeGlowsAndATapRaisesTheLevelAndPays) {
    harness_.Store().SetInt("Coins", 40);
    harness_.Store().SetString("Language", "English");
    // Level 0 needs 50 points, so 60 is enough and leaves ten over. The tap below does not carry
    // them into the next level.
    Open(0, 60);
    EXPECT_TRUE(Active(Level().LightCircle));
    EXPECT_TRUE(Active(Level().LevelAnimation));
    EXPECT_FALSE(Active(&Level().LevelNumText->GetGameObject()));
    const int saves = Saves();

    ASSERT_TRUE(harness_.Press("LevelBadge"));
    EXPECT_EQ(Int("Coins"), 240);
    EXPECT_EQ(Int("EarnedCoins"), 200);
    EXPECT_EQ(Int("CurLevel"), 1);
    EXPECT_EQ(harness_.Store().GetFloat("CurPoints"), 0.0f) << "points beyond the threshold are dropped";
    EXPECT_EQ(Level().NeedPoint, 100.0f);
    EXPECT_EQ(Level().PointLine->FillAmount(), 0.0f);
    EXPECT_EQ(Level().LevelNumText->GetText(), "1");
    EXPECT_TRUE(Active(&Level().LevelNumText->GetGameObject()));
    EXPECT_FALSE(Active(Level().LightCircle));
    EXPECT_TRUE(Active(Level().NewLevelPanel));
    EXPECT_EQ(Level().CoinsText->GetText(), "200");
    EXPECT_TRUE(Active(Level().RankText[0]));
    EXPECT_TRUE(Level().ProfileRankText[1]->ActiveSelf()) << "the profile shows the new rank";
    EXPECT_FALSE(Active(Level().ProfileCanvas));
    // One tap changes the coins, the earned coins, the level and the points, yet causes a single
    // backup.
    EXPECT_EQ(Saves(), saves + 1) << "the payment is backed up";
    EXPECT_EQ(screens_.profile->Stat5->GetText(), "200 Coins") << "the profile's coin lines follow";
}

TEST_F(LevelControllerTest, WithoutEnoughPointsATapOpensTheProfile) {
    // Level 2 needs 150 points, so the badge is one point short and its tap means "open the
    // profile" instead of "raise the level".
    Open(2, 149);
    EXPECT_FALSE(Active(Level().LightCircle));
    EXPECT_EQ(Level().ProfilePointLine->FillAmount(), 149.0f / 150.0f);
    ASSERT_TRUE(harness_.Press("LevelBadge"));
    EXPECT_TRUE(Active(Level().ProfileCanvas));
    EXPECT_EQ(Int("Coins"), 0);
    EXPECT_EQ(Int("CurLevel"), 2);
    ASSERT_TRUE(harness_.Press("ProfileBack"));
    EXPECT_FALSE(Active(Level().ProfileCanvas));
}

TEST_F(LevelControllerTest, LevelFiftyIsFinalAndUnlocksItsAchievementOnce) {
    // The last step up: level 49 needs 50 * 50 = 2500 points and pays 200 * 50 = 10000 coins.
    Open(49, 2500);
    ASSERT_TRUE(harness_.Press("LevelBadge"));
    EXPECT_EQ(Int("CurLevel"), 50);
    EXPECT_EQ(Int("Coins"), 10000);
    EXPECT_EQ(Int("Achive10"), 1);
    EXPECT_TRUE(Level().ProfileRankText[50]->ActiveSelf());

    // Moves the achievement from 1, unlocked, to 2, so that the second visit at level 50 would
    // show an unlock that overwrites it with 1.
    harness_.Store().SetInt("Achive10", 2);
    harness_.Store().SetFloat("CurPoints", 99999.0f);
    Open(50, 99999);
    EXPECT_FALSE(Active(Level().LightCircle)) << "no glow at the top";
    ASSERT_TRUE(harness_.Press("LevelBadge"));
    EXPECT_TRUE(Active(Level().ProfileCanvas));
    EXPECT_EQ(Int("Coins"), 10000);
    EXPECT_EQ(Int("Achive10"), 2) << "a taken reward stays taken";
}

TEST_F(LevelControllerTest, TheDoublePaysTheLevelCoinsAgainOnlyWhenTheVideoPays) {
    Open(0, 50);
    ASSERT_TRUE(harness_.Press("LevelBadge"));
    EXPECT_FALSE(Active(Level().X2Button)) << "no video loaded yet";
    EXPECT_TRUE(Active(Level().DisabledButton));
    // The button was hidden when the panel opened. Finishing the load while the panel is already
    // up shows that its state is checked again on later frames.
    provider_->FinishLoading();
    harness_.Step(2);
    EXPECT_TRUE(Active(Level().X2Button)) << "follows the service each frame";
    EXPECT_FALSE(Active(Level().DisabledButton));

    ASSERT_TRUE(harness_.Press("X2Button"));
    EXPECT_EQ(harness_.Store().GetString("RewardName"), "X2CoinsLevelReward");
    EXPECT_FALSE(Active(Level().NewLevelPanel));
    // Frames pass without the video having paid, and the coins stay at the 200 of the level
    // itself. Only after Earn does the second 200 arrive.
    harness_.Step(4);
    EXPECT_EQ(Int("Coins"), 200);
    provider_->Earn();
    harness_.Step(4);
    EXPECT_EQ(Int("Coins"), 400);
    EXPECT_EQ(Int("EarnedCoins"), 400);
    // The flag is cleared with the payment; left at 1, it could pay again on a following frame.
    EXPECT_EQ(Int("X2CoinsLevelReward"), 0);
}

TEST_F(LevelControllerTest, ClosingTheLevelUpPanelForfeitsTheDouble) {
    Open(0, 50);
    ASSERT_TRUE(harness_.Press("LevelBadge"));
    ASSERT_TRUE(harness_.Press("LevelUpClose"));
    EXPECT_FALSE(Active(Level().NewLevelPanel));
    // Sets by hand the flag that a paid video leaves. With the panel closed, it must not add to
    // the 200 coins already paid.
    harness_.Store().SetInt("X2CoinsLevelReward", 1);
    harness_.Step(4);
    EXPECT_EQ(Int("Coins"), 200);
}

TEST_F(LevelControllerTest, AStoredLevelOutsideTheRangeIsLoggedAndHeldInside) {
    // Both ends are held: -3 becomes 0 and 77 becomes 50. The log names the number as it was
    // stored, not the corrected one.
    for (int stored : {-3, 77}) {
        Open(stored, 0);
        EXPECT_EQ(Level().CurLevel, stored < 0 ? 0 : 50);
        EXPECT_TRUE(harness_.Log().Contains("stored level " + std::to_string(stored)));
    }
}

// Levels 0 to 49 share a rank in fives by whole division, so 49 / 5 gives 9. Level 50 has the last
// rank to itself.
TEST(RankOfLevel, OneTitleForEveryFiveLevelsAndOneForTheTop) {
    EXPECT_EQ(RankOfLevel(0), 0);
    EXPECT_EQ(RankOfLevel(4), 0);
    EXPECT_EQ(RankOfLevel(5), 1);
    EXPECT_EQ(RankOfLevel(49), 9);
    EXPECT_EQ(RankOfLevel(50), kRankCount - 1);
}

}  // namespace
}  // namespace progression
