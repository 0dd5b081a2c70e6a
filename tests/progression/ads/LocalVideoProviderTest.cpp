/*
 * Runs the service with its local video provider, whose rewarded video is a countdown card inside
 * the game. The fixture tests go through the service: connect, request a video, wait out the
 * countdown, close the card, with the scene's time scale held at 0 in between. The last two tests
 * use the provider alone and show that results are queued and reach the handlers only through
 * Poll.
 */
#include <gtest/gtest.h>

#include "AdServiceFixture.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"
#include "progression/ads/AdManager.h"
#include "progression/ads/LocalVideoProvider.h"
#include "progression/ads/RewardKeyHandshake.h"
#include "progression/ads/RewardedVideoCard.h"
#include "support/SceneHarness.h"

namespace progression {
namespace {

using testsupport::SceneHarness;

// The desktop's own platform behind the service, as the game runs it.
class LocalVideoProviderTest : public ::testing::Test {
protected:
    LocalVideoProviderTest() : harness_(Options()) {
        config_.ProbeAt("/ok");
        // No provider is handed over here, so the service uses the one it picks itself.
        harness_.Engine().Scenes().Register(
            0, "Ads", [this] { ads_ = engine::GameObject::Create("AdManager")->AddComponent<AdManager>(); });
        harness_.Engine().Scenes().Register(1, "Next", [] { engine::GameObject::Create("NextScene"); });
        harness_.Load("Ads");
    }
    static SceneHarness::Options Options() {
        SceneHarness::Options options;
        options.gameScenes = false;
        return options;
    }
    void Connect() {
        ASSERT_TRUE(adtest::StepUntilProbed(harness_));
        ASSERT_TRUE(ads_->IsConnection);
        // The load result is delivered on a later frame than the connection, so one more step is
        // needed before the video counts as ready.
        harness_.Step(1);
        ASSERT_TRUE(ads_->IsReady) << "a local video is there at once";
    }
    // The cast to a reference throws if the service runs on another provider, so a wrong setup
    // fails here and not at a null pointer later.
    LocalVideoProvider& Provider() { return dynamic_cast<LocalVideoProvider&>(*ads_->Provider()); }
    void ShowFor(std::string_view rewardName) {
        RewardKeyHandshake::RequestVideo(rewardName);
        ASSERT_NE(Provider().Card(), nullptr);
        harness_.Step(1);
    }
    // Real seconds, stepped the way the window would.
    void Wait(float seconds) {
        // Counts in steps of a sixtieth of a second, because scene time stands still under the
        // card and cannot measure the wait. The small allowance keeps rounding in the sum from
        // adding a step.
        for (float waited = 0.0f; waited < seconds - 1e-4f; waited += 1.0f / 60.0f) {
            harness_.Step(1);
        }
    }
    double SceneTime() { return harness_.Engine().GetTime().time; }

    adtest::ProbeConfig config_;
    SceneHarness harness_;
    AdManager* ads_ = nullptr;
};

TEST_F(LocalVideoProviderTest, TheCardCountsDownWhileSceneTimeStandsStillThenPaysAndCloses) {
    Connect();
    // A scale other than 1 tells restoring the earlier value apart from merely resetting it to
    // normal speed.
    engine::Time::SetTimeScale(0.5f);
    harness_.Step(1);
    ShowFor(RewardKeyHandshake::X3CoinsGift);
    RewardedVideoCard* card = Provider().Card();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    const double frozen = SceneTime();

    // Looks 0.2 s before the countdown ends; the next wait of 0.3 s goes 0.1 s past it. The reward
    // is paid at that moment, not when the card is closed.
    Wait(LocalVideoProvider::kCountdownSeconds - 0.2f);
    EXPECT_FALSE(card->IsEarned());
    EXPECT_FALSE(harness_.Press("VideoCloseButton")) << "no way out before the countdown ends";
    EXPECT_EQ(harness_.Store().GetInt("X3CoinsGiftReward"), 0);
    EXPECT_EQ(SceneTime(), frozen);

    Wait(0.3f);
    EXPECT_TRUE(card->IsEarned());
    EXPECT_EQ(harness_.Store().GetInt("X3CoinsGiftReward"), 1);
    EXPECT_FALSE(ads_->IsReady);
    EXPECT_EQ(SceneTime(), frozen) << "still frozen until the card closes";

    ASSERT_TRUE(harness_.Press("VideoCloseButton"));
    // Read before any further step: the scale returns with the press itself, while the card's
    // removal and the next load are given two frames.
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f) << "the scale from before comes back exactly";
    harness_.Step(2);
    EXPECT_EQ(harness_.Find("RewardedVideoCanvas"), nullptr);
    EXPECT_GT(SceneTime(), frozen);
    EXPECT_TRUE(ads_->IsReady) << "the next video has loaded";
}

TEST_F(LocalVideoProviderTest, TheCardOutlivesASceneChangeAndGivesBackTheScaleTheNewSceneAskedFor) {
    Connect();
    ShowFor(RewardKeyHandshake::X2Spin);
    // The load is only requested here and takes place in the following step, while the card is
    // still counting.
    harness_.Engine().RequestLoad("Next");
    harness_.Step(1);
    ASSERT_NE(harness_.Find("NextScene"), nullptr);
    ASSERT_NE(harness_.Find("RewardedVideoCanvas"), nullptr);
    // The new scene sets its own scale (a pause panel resuming, say); the card holds time still.
    engine::Time::SetTimeScale(1.0f);
    // The card sets the scale back to 0 on its next frame but remembers the 1 as the value to
    // return on closing.
    harness_.Step(1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    Wait(LocalVideoProvider::kCountdownSeconds);
    ASSERT_TRUE(harness_.Press("VideoCloseButton"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(harness_.Store().GetInt("X2SpinReward"), 1);
}

TEST(LocalVideoProvider, AVideoLoadsOnlyOnceThePlatformIsInitialised) {
    LocalVideoProvider provider;
    std::shared_ptr<RewardedVideo> video = provider.CreateRewardedVideo("unit");
    std::string failure;
    int loaded = 0;
    video->handlers.onAdFailedToLoad = [&](const std::string& error) {
        failure = error;
    };
    video->handlers.onAdLoaded = [&] {
        ++loaded;
    };
    // LoadAd only queues its outcome, and Poll hands it to the handler. Without Initialize that
    // outcome is a failure; the same video can be loaded again afterwards.
    video->LoadAd();
    provider.Poll();
    EXPECT_FALSE(video->IsLoaded());
    EXPECT_NE(failure.find("not initialised"), std::string::npos);

    provider.Initialize("app");
    video->LoadAd();
    provider.Poll();
    // The second Poll finds the queue empty; a report left in it would raise the count to 2.
    provider.Poll();
    EXPECT_TRUE(video->IsLoaded());
    EXPECT_EQ(loaded, 1) << "each report is delivered once";
}

TEST(LocalVideoProvider, AReportOfAVideoNobodyHoldsAnyMoreIsDropped) {
    LocalVideoProvider provider;
    provider.Initialize("app");
    int loaded = 0;
    {
        // The test's reference ends with this block, while the report is still queued. The handler
        // captures loaded by reference, so a delivery in the later Poll would show up as 1.
        std::shared_ptr<RewardedVideo> replaced = provider.CreateRewardedVideo("unit");
        replaced->handlers.onAdLoaded = [&] {
            ++loaded;
        };
        replaced->LoadAd();
    }
    provider.Poll();
    EXPECT_EQ(loaded, 0);
}

}  // namespace
}  // namespace progression
