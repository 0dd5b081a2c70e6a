/*
 * Drives both end panels through a scene harness: a test sets the store, loads the round, opens a
 * panel with Show and then compares coins, counters, buttons, the backup file and the scene loaded
 * last. The store and the persistent services live on across loads, while the panels are rebuilt
 * by each load of KnightsGame, so settings go in first and quick_ and tournament_ are used
 * afterwards. Videos are played by a scripted provider: VideoReady loads one, Earn or Close ends
 * it, and UntilPolled gives the panel time to notice.
 */
#include <gtest/gtest.h>

#include <optional>

#include "../ads/AdServiceFixture.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "progression/ads/AdManager.h"
#include "progression/endpanel/EndPanel.h"
#include "progression/endpanel/GameEndButtons.h"
#include "shell/achievements/AchievUnlock.h"
#include "shell/backup/GameData.h"
#include "shell/backup/SaveObject.h"
#include "shell/keys/SettingsKeys.h"
#include "shell/ui/UiKit.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

namespace progression {
namespace {

using testsupport::SceneHarness;

// The coins text: "+" and the amount (built in two steps for GCC 12's false -Wrestrict).
std::string Shown(int amount) {
    std::string text = "+";
    text += std::to_string(amount);
    return text;
}

// A mini-game scene with its two end panels, as a round controller leaves them, and the
// persistent services of a run: achievements, the backup and (unless a test says otherwise) the
// advertising service on a scripted platform.
class GameEndButtonsTest : public ::testing::Test {
protected:
    explicit GameEndButtonsTest(bool adService = true) : folder_("endpanel"), harness_(Options(folder_)) {
        config_.ProbeAt("/ok");
        engine::SceneRegistry& scenes = harness_.Engine().Scenes();
        scenes.Register(1, "Menu", [] { engine::GameObject::Create("MenuCamera"); });
        // adService is captured by value because the builder runs again on later loads, when the
        // constructor's parameter is gone.
        scenes.Register(2, "KnightsGame", [this, adService] { BuildRound(adService); });
        for (const char* next : {"TournamentScene", "BoardGame", "BoardGame2"}) {
            // The number is the count of scenes so far plus one: with two in the list, the three
            // scenes get 3, 4 and 5.
            scenes.Register(static_cast<int>(scenes.Entries().size()) + 1, next,
                            [] { engine::GameObject::Create("NextCamera"); });
        }
        harness_.Load("KnightsGame");
        if (adService) {
            // Without the service there is no probe to wait for, so the wait is skipped then.
            EXPECT_TRUE(adtest::StepUntilProbed(harness_));
        }
        harness_.Step(1);
    }
    // Static because it is called while harness_ is still being constructed; it needs nothing but
    // the folder.
    static SceneHarness::Options Options(const testsupport::TempFolder& folder) {
        SceneHarness::Options options;
        options.gameScenes = false;
        options.dataFolder = folder.Path();
        return options;
    }

    void BuildRound(bool adService) {
        // Later loads find the services alive and skip this block. The one check stands for all of
        // them, so they have to be created together, and provider_ keeps the value it got on the
        // first load.
        if (!shell::AchievUnlock::Instance.IsValid()) {
            engine::GameObject::Create("AchievUnlock")->AddComponent<shell::AchievUnlock>();
            auto* data = engine::GameObject::Create("GameData")->AddComponent<shell::GameData>();
            data->Keys = shell::BackedUpKeys(engine::SettingType::Int);
            data->KeysName = shell::BackedUpKeys(engine::SettingType::String);
            if (adService) {
                adtest::MakeAdManager(provider_);
            }
        }
        engine::GameObject* canvas = shell::ui::MakeCanvas("GameCanvas");
        // Both pointers change with each load of the scene; a panel pointer copied before a load
        // must not be used after it.
        quick_ = BuildEndPanel(canvas, EndPanelMode::QuickGame);
        tournament_ = BuildEndPanel(canvas, EndPanelMode::Tournament);
    }

    // Has to come before Show where a test wants the triple offer, since the panel looks at the
    // service as it opens. A failed ASSERT leaves this helper but not the calling test.
    void VideoReady() {
        provider_->FinishLoading();
        harness_.Step(1);
        ASSERT_TRUE(AdManager::Instance->IsReady);
    }
    // What GetButtons and GetCount do.
    void Show(GameEndButtons* panel) { panel->GetGameObject().SetActive(true); }
    // The service's report comes in a frame's update and the panel reads the flag in a later
    // physics step; not every 1/60 s frame has one.
    void UntilPolled() { harness_.Step(4); }
    int Int(const char* key) { return harness_.Store().GetInt(key); }
    bool Active(const engine::ObjectRef& object) { return object->ActiveInHierarchy(); }
    const std::string& LastScene() { return harness_.LoadedScenes().back(); }

    // The int the backup file holds for a key.
    std::optional<int> Backed(const std::string& key) {
        std::optional<std::string> text = engine::ReadWholeFile(folder_.Path() / "Saves" / "save.txt");
        if (!text) {
            return std::nullopt;
        }
        std::optional<shell::SaveFileContents> contents = shell::SaveFileContents::Read(*text);
        for (const auto& [name, value] : contents->ints) {
            if (name == key) {
                return value;
            }
        }
        return std::nullopt;
    }

    // The order matters: harness_ reads the path of folder_ while it is built, and the three
    // pointers get their nullptr before the constructor body loads the scene that fills them.
    adtest::ProbeConfig config_;
    testsupport::TempFolder folder_;
    SceneHarness harness_;
    ScriptedVideoProvider* provider_ = nullptr;
    GameEndButtons* quick_ = nullptr;
    GameEndButtons* tournament_ = nullptr;
};

// TEST_F needs a fixture with a default constructor, so the choice of running without the service
// becomes a class of its own.
class GameEndButtonsWithoutAdsTest : public GameEndButtonsTest {
protected:
    GameEndButtonsWithoutAdsTest() : GameEndButtonsTest(false) {}
};

TEST_F(GameEndButtonsTest, OpeningPaysTheRoundsCoinsOnceAndWritesTheBackup) {
    // Two players keep this round out of the single-player count, so the achievements play no
    // part.
    harness_.Store().SetInt("PlayerNumers", 2);
    harness_.Store().SetInt("Coins", 100);
    EXPECT_EQ(Int("GamesPlayed"), 0) << "nothing before the panel shows";
    Show(quick_);
    // No frame is stepped between Show and these checks: draw, payment, counters and backup are
    // all done by the time SetActive returns.
    const int paid = quick_->CoinsValue;
    EXPECT_GE(paid, 15);
    EXPECT_LE(paid, 49);
    EXPECT_EQ(Int("Coins"), 100 + paid);
    EXPECT_EQ(Int("EarnedCoins"), paid);
    EXPECT_EQ(quick_->CoinsText->GetText(), Shown(paid));
    EXPECT_EQ(Int("GamesPlayed"), 1);
    EXPECT_EQ(Int("KnightsPlayed"), 1) << "the scene's own play counter";
    EXPECT_EQ(Backed("Coins"), 100 + paid) << "the restore at the next start keeps the coins";

    quick_->GetGameObject().SetActive(false);
    Show(quick_);
    harness_.Step(1);
    EXPECT_EQ(Int("Coins"), 100 + paid) << "a panel opens once";
    EXPECT_EQ(Int("GamesPlayed"), 1);
}

// The range 49 to 50 leaves one possible draw, 49, so it pins both ends exactly; 15 to 50 is
// sampled 40 times.
TEST_F(GameEndButtonsTest, TheDrawStaysBelowTheTopOfItsRange) {
    struct Case {
        int min;
        int max;
    };
    for (const Case& c : {Case{15, 50}, Case{49, 50}}) {
        // Both start outside the range, at 50 and 14 for the first case, so the first draw
        // replaces them both.
        int lowest = c.max;
        int highest = c.min - 1;
        for (int round = 0; round < 40; ++round) {
            // A panel pays once, so each draw needs a freshly built one, and its limits must be
            // set before it opens.
            harness_.Load("KnightsGame");
            quick_->MinValue = c.min;
            quick_->MaxValue = c.max;
            // The difference in the store measures what was really paid, independent of the amount
            // the panel shows.
            const int before = Int("Coins");
            Show(quick_);
            const int paid = Int("Coins") - before;
            lowest = std::min(lowest, paid);
            highest = std::max(highest, paid);
        }
        EXPECT_GE(lowest, c.min);
        EXPECT_LE(highest, c.max - 1) << "never the top value";
        // Neither counter was set beforehand, so both have collected the same payments over the
        // rounds so far.
        EXPECT_EQ(Int("Coins"), Int("EarnedCoins"));
    }
}

TEST_F(GameEndButtonsTest, TheTripleOfferFollowsTheServiceAsItWasAtOpening) {
    Show(quick_);
    EXPECT_FALSE(Active(quick_->X3Button)) << "no video loaded";
    EXPECT_TRUE(Active(quick_->DisableX3Button));
    // The video arrives after the panel has opened and must not change its buttons. The service
    // outlives the reload, so the next panel finds that video ready.
    VideoReady();
    EXPECT_FALSE(Active(quick_->X3Button)) << "decided once";

    harness_.Load("KnightsGame");
    Show(quick_);
    EXPECT_TRUE(Active(quick_->X3Button));
    EXPECT_FALSE(Active(quick_->DisableX3Button));
}

TEST_F(GameEndButtonsWithoutAdsTest, WithoutTheServiceTheButtonsStayAsTheSceneHasThem) {
    Show(quick_);
    EXPECT_FALSE(Active(quick_->X3Button));
    EXPECT_TRUE(Active(quick_->DisableX3Button));
    EXPECT_GT(Int("Coins"), 0) << "the round pays all the same";
}

TEST_F(GameEndButtonsTest, APaidVideoAddsTwiceTheShownAmount) {
    VideoReady();
    Show(quick_);
    const int paid = quick_->CoinsValue;
    ASSERT_TRUE(harness_.Press("X3Button"));
    // The panel leaves the name of its reward here; a paid video then sets the int of that name to
    // 1, which is the flag the panel polls.
    EXPECT_EQ(harness_.Store().GetString("RewardName"), "X3CoinsGiftReward");
    EXPECT_EQ(provider_->Latest()->shows, 1);
    EXPECT_FALSE(Active(quick_->X3Button));
    EXPECT_TRUE(Active(quick_->DisableX3Button));
    harness_.Step(5);
    EXPECT_EQ(Int("Coins"), paid) << "nothing before the video pays";

    provider_->Earn();
    UntilPolled();
    // With 20 paid at opening, the video adds 2 * 20 and makes 60; the second flag further down
    // adds another 40, giving 100 or 5 * 20.
    EXPECT_EQ(Int("Coins"), 3 * paid);
    EXPECT_EQ(Int("EarnedCoins"), 3 * paid);
    EXPECT_EQ(Int("X3CoinsGiftReward"), 0) << "the flag goes back to 0";
    EXPECT_EQ(quick_->CoinsText->GetText(), Shown(paid)) << "the text keeps the single amount";
    EXPECT_EQ(Backed("Coins"), 3 * paid);

    // The panel keeps polling: a later flag of its name pays again.
    harness_.Store().SetInt("X3CoinsGiftReward", 1);
    UntilPolled();
    EXPECT_EQ(Int("Coins"), 5 * paid);
    EXPECT_EQ(LastScene(), "KnightsGame") << "the quick panel stays";
}

TEST_F(GameEndButtonsTest, AVideoClosedWithoutRewardPaysNothingMore) {
    VideoReady();
    Show(quick_);
    const int paid = quick_->CoinsValue;
    ASSERT_TRUE(harness_.Press("X3Button"));
    provider_->Close();
    UntilPolled();
    EXPECT_EQ(Int("Coins"), paid);
    // The closed video is used up although it paid nothing.
    EXPECT_FALSE(AdManager::Instance->IsReady);
}

// GamesCount rises for one player up to 500 and unlocks number 1 at 3 games, 12 at 100 and 16 at
// 500. A start at 2 gives 3 and unlocks 1; a start at 500 stays at 500 and unlocks nothing.
// GamesPlayed has no such conditions.
TEST_F(GameEndButtonsTest, SinglePlayerGamesCountTowardsAchievementsOneTwelveAndSixteen) {
    struct Case {
        int players;
        int games;
        std::vector<int> alreadyUnlocked;
        int gamesAfter;
        int unlocked;  // 0: none
    };
    const Case cases[] = {
        {1, 0, {}, 1, 0},      {1, 2, {}, 3, 1},           {1, 3, {1}, 4, 0},
        {1, 99, {1}, 100, 12}, {1, 499, {1, 12}, 500, 16}, {1, 500, {1, 12, 16}, 500, 0},
        {1, 250, {1}, 251, 0}, {2, 2, {}, 2, 0},           {4, 99, {1}, 99, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players, " + std::to_string(c.games) + " games");
        // The store carries over from case to case, so the three achievements are cleared before
        // the case's own are marked.
        for (int number : {1, 12, 16}) {
            harness_.Store().SetInt(shell::AchievUnlock::Key(number), 0);
        }
        for (int number : c.alreadyUnlocked) {
            // A fresh unlock writes 1; the 2 marks one that was unlocked earlier and must not be
            // set back to 1.
            harness_.Store().SetInt(shell::AchievUnlock::Key(number), 2);
        }
        harness_.Store().SetInt("PlayerNumers", c.players);
        harness_.Store().SetInt("GamesCount", c.games);
        // This counter keeps growing through the cases, so it is compared with its value just
        // before.
        const int played = Int("GamesPlayed");
        harness_.Load("KnightsGame");
        Show(quick_);
        EXPECT_EQ(Int("GamesCount"), c.gamesAfter);
        EXPECT_EQ(Int("GamesPlayed"), played + 1) << "every panel counts a game played";
        for (int number : {1, 12, 16}) {
            const bool taken = std::find(c.alreadyUnlocked.begin(), c.alreadyUnlocked.end(), number) !=
                               c.alreadyUnlocked.end();
            // For 499 games with 1 and 12 already unlocked, the three numbers are expected to read
            // 2, 2 and 1.
            EXPECT_EQ(Int(shell::AchievUnlock::Key(number).c_str()),
                      taken ? 2 : (number == c.unlocked ? 1 : 0))
                << "achievement " << number;
        }
    }
}

TEST_F(GameEndButtonsTest, QuickPanelRestartsTheSceneOrGoesToTheMenu) {
    Show(quick_);
    ASSERT_TRUE(harness_.Press("RestartButton"));
    // The scene changes in a frame after the press, so the list of loaded scenes is read after a
    // step.
    harness_.Step(1);
    EXPECT_EQ(LastScene(), "KnightsGame");
    Show(quick_);
    ASSERT_TRUE(harness_.Press("MainMenuButton"));
    harness_.Step(1);
    EXPECT_EQ(LastScene(), "Menu");
}

TEST_F(GameEndButtonsTest, TheTournamentPanelLeadsOnByMode) {
    struct Case {
        int cups;
        int map;
        const char* next;  // nullptr: stays
    };
    // IsCups 1 and 3 lead to TournamentScene whatever the map. With 2 the map decides: 1 gives
    // BoardGame, 2 gives BoardGame2, and 0 or 3 leave the player on the panel.
    const Case cases[] = {{1, 0, "TournamentScene"}, {3, 2, "TournamentScene"}, {2, 1, "BoardGame"},
                          {2, 2, "BoardGame2"},      {2, 0, nullptr},           {2, 3, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cups) + "/" + std::to_string(c.map));
        harness_.Store().SetInt("IsCups", c.cups);
        harness_.Store().SetInt("AdventureMap", c.map);
        harness_.Load("KnightsGame");
        Show(tournament_);
        EXPECT_FALSE(Active(tournament_->NoButton)) << "the decline button comes after a second";
        // 0.9 s is short of the one-second delay, and 0.15 s more makes 1.05 s, just past it. The
        // first press must fail because the button is still inactive.
        harness_.StepSeconds(0.9f);
        EXPECT_FALSE(harness_.Press("NoButton"));
        harness_.StepSeconds(0.15f);
        ASSERT_TRUE(harness_.Press("NoButton"));
        harness_.Step(1);
        EXPECT_EQ(LastScene(), c.next != nullptr ? c.next : "KnightsGame");
        EXPECT_GT(Int("Coins"), 0) << "it pays like the quick panel";
    }
    // The last case set the map to 3, and the panel reports that value when it finds no scene to
    // go to.
    EXPECT_TRUE(harness_.Log().Contains("\"AdventureMap\" is 3"));
}

// The bar is full for a second, then loses 0.01 at most once a frame and at least 0.028 s apart;
// in 32-bit floats 100 steps leave a little above 0, so it reads empty after the 101st step and
// the panel leaves in the frame after that.
TEST_F(GameEndButtonsTest, TheTimeBarRunsOutAfterOneHundredAndOneSteps) {
    struct Case {
        float frameTime;
        int framesAfterSetTime;
    };
    // At 1/60 s a step needs two frames, as one is shorter than 0.028 s: the first counted frame
    // steps, 200 more bring step 101 and one more leaves, 202 in all. At 0.05 s each frame steps,
    // so 101 + 1 = 102.
    for (const Case& c : {Case{1.0f / 60.0f, 202}, Case{0.05f, 102}}) {
        SCOPED_TRACE(c.frameTime);
        harness_.Store().SetInt("IsCups", 1);
        harness_.Load("KnightsGame");
        Show(tournament_);
        const size_t loads = harness_.LoadedScenes().size();
        int frames = 0;
        while (!tournament_->StartTimer) {
            harness_.Step(1, c.frameTime);
            // The bound keeps a timer that fails to start from looping forever; at 1/60 s the wait
            // takes about 60 frames.
            ASSERT_LT(++frames, 100);
            EXPECT_EQ(tournament_->TimeLine->GetTransform().LocalScale().x, 1.0f) << "full until then";
        }
        // The start can be seen at frame ends alone, hence a tolerance of one frame.
        EXPECT_NEAR(frames * c.frameTime, GameEndButtons::kSetTimeDelay, c.frameTime);
        int steps = 0;
        float last = tournament_->TimeLineX;
        for (frames = 0; harness_.LoadedScenes().size() == loads; ++frames) {
            ASSERT_LT(frames, 1000);
            harness_.Step(1, c.frameTime);
            // After the load tournament_ belongs to the scene just left, so it is read only while
            // the number of loads is unchanged.
            if (harness_.LoadedScenes().size() == loads) {
                steps += tournament_->TimeLineX < last ? 1 : 0;
                last = tournament_->TimeLineX;
                if (steps == 100) {
                    EXPECT_GT(tournament_->TimeLine->GetTransform().LocalScale().x, 0.0f);
                }
            }
        }
        EXPECT_EQ(steps, 101);
        EXPECT_EQ(frames, c.framesAfterSetTime);
        EXPECT_EQ(LastScene(), "TournamentScene");
    }
}

TEST_F(GameEndButtonsTest, APaidVideoInTheTournamentPanelLeavesAtOnce) {
    harness_.Store().SetInt("IsCups", 2);
    harness_.Store().SetInt("AdventureMap", 1);
    harness_.Load("KnightsGame");
    VideoReady();
    Show(tournament_);
    const int paid = tournament_->CoinsValue;
    // Both panels have a button of this name; the quick panel is still hidden, so the press
    // reaches the tournament panel.
    ASSERT_TRUE(harness_.Press("X3Button"));
    provider_->Earn();
    UntilPolled();
    EXPECT_EQ(Int("Coins"), 3 * paid);
    // Four frames are far less than the bar's running time, so it is the reward that moves the
    // panel on.
    EXPECT_EQ(LastScene(), "BoardGame");
}

}  // namespace
}  // namespace progression
