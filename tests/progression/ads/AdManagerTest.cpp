/*
 * Drives the advertising service against a scripted video platform and checks when it asks for a
 * video, when it offers one and which reward it pays. Start loads a scene with the service and
 * waits for the connectivity probe; from there a test plays the platform's part through provider_
 * by finishing, failing, earning or closing. Those events are followed by a step of the harness
 * before the result is read. Rewards are read back as flags in the store, which the service shares
 * with the code that requests a video.
 */
#include <gtest/gtest.h>

#include "AdServiceFixture.h"
#include "progression/ads/AdManager.h"
#include "progression/ads/RewardKeyHandshake.h"
#include "support/SceneHarness.h"

namespace progression {
namespace {

using adtest::MakeAdManager;
using adtest::ProbeConfig;
using testsupport::SceneHarness;

// The whole list is checked after a payout or an unpaid close, so that a reward landing under a
// wrong key is noticed too.
const char* const kFlags[] = {"X3CoinsGiftReward", "X2CoinsGiftReward",  "X2CoinsChestReward",
                              "X2SpinReward",      "X2CoinsLlamaReward", "CoinsFREEReward",
                              "X2CoinsFREEReward", "X2WeekReward",       "X2CoinsLevelReward"};

class AdManagerTest : public ::testing::Test {
protected:
    AdManagerTest() : harness_(Options()) {}
    static SceneHarness::Options Options() {
        SceneHarness::Options options;
        options.gameScenes = false;
        return options;
    }

    // Builds a scene holding only the service and runs it until the probe has answered.
    void Start(const std::string& probePath, const std::function<void(AdManager&)>& setUp = {}) {
        config_.ProbeAt(probePath);
        // The builder runs when the scene loads, so ads_ and provider_ are null until then. It
        // captures setUp by value because the registry keeps the builder. The identifiers given
        // there are in place before the probe is answered.
        harness_.Engine().Scenes().Register(0, "Ads", [this, setUp] {
            ads_ = MakeAdManager(provider_);
            if (setUp) {
                setUp(*ads_);
            }
        });
        harness_.Load("Ads");
        ASSERT_TRUE(adtest::StepUntilProbed(harness_));
    }
    // Reports the pending video as loaded and runs the frame in which the service takes note. It
    // needs a video that has been asked for, so it comes after Start.
    void Ready() {
        provider_->FinishLoading();
        harness_.Step(1);
        ASSERT_TRUE(ads_->IsReady);
    }
    int Flag(const char* key) { return harness_.Store().GetInt(key); }

    // Declared before the harness and therefore destroyed after it: the probe server and the
    // test's configuration outlast the engine that uses them.
    ProbeConfig config_;
    SceneHarness harness_;
    AdManager* ads_ = nullptr;
    // Points into the service, which owns the provider, so it is valid only as long as the service
    // lives.
    ScriptedVideoProvider* provider_ = nullptr;
};

TEST(AdContentRating, FollowsThePlayersAge) {
    struct Case {
        int age;
        MaxAdContentRating rating;
        const char* line;
    };
    // The rows sit on both sides of each limit: 6 and 7, 11 and 12, 17 and 18. Each limit belongs
    // to the higher rating.
    const Case cases[] = {
        {0, MaxAdContentRating::G, "MaxAdContentRating.G"},
        {6, MaxAdContentRating::G, "MaxAdContentRating.G"},
        {7, MaxAdContentRating::PG, "MaxAdContentRating.PG"},
        {11, MaxAdContentRating::PG, "MaxAdContentRating.PG"},
        {12, MaxAdContentRating::T, "MaxAdContentRating.T"},
        {17, MaxAdContentRating::T, "MaxAdContentRating.T"},
        {18, MaxAdContentRating::MA, "MaxAdContentRating.MA"},
        {99, MaxAdContentRating::MA, "MaxAdContentRating.MA"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AdManager::RatingForAge(c.age), c.rating) << c.age;
        EXPECT_STREQ(AdManager::RatingLogLine(AdManager::RatingForAge(c.age)), c.line) << c.age;
    }
}

TEST_F(AdManagerTest, OnlineItConfiguresThePlatformForTheAgeAndLoadsAVideo) {
    // Stored before Start, since the service reads the age to configure the platform. Fourteen
    // lies in the range 12 to 17, hence the T below.
    harness_.Store().SetInt("PlayerAge", 14);
    Start("/ok");
    const shell::GameConfig& config = shell::GameConfig::Get();
    EXPECT_TRUE(ads_->IsConnection);
    EXPECT_EQ(AdManager::Instance.Get(), ads_);
    EXPECT_TRUE(ads_->GetGameObject().IsPersistent());
    EXPECT_EQ(ads_->PlayerAge, 14);
    EXPECT_EQ(provider_->configuration.maxAdContentRating, MaxAdContentRating::T);
    EXPECT_TRUE(provider_->pauseWhileShown);
    EXPECT_EQ(provider_->initializedWith, std::vector<std::string>{config.adAppId});
    ASSERT_EQ(provider_->VideosCreated(), 1);
    EXPECT_EQ(provider_->Latest()->unitId, config.adRewardedUnitId);
    EXPECT_EQ(provider_->Latest()->loadRequests, 1);
    EXPECT_TRUE(harness_.Log().Contains("MaxAdContentRating.T"));
    EXPECT_TRUE(harness_.Log().Contains("Connected!"));
    EXPECT_FALSE(ads_->IsReady) << "ready only once the video has loaded";
    Ready();
}

TEST_F(AdManagerTest, OfflineTheServiceStaysIdleForTheRun) {
    // Nothing listening, and a probe address that answers with an error.
    for (const char* probe : {"", "/missing"}) {
        SCOPED_TRACE(probe);
        // Each probe gets its own harness, so the log and the store start empty and one case
        // cannot answer for the other.
        SceneHarness harness(Options());
        config_.ProbeAt(probe);
        ScriptedVideoProvider* provider = nullptr;
        AdManager* ads = nullptr;
        harness.Engine().Scenes().Register(0, "Ads", [&] { ads = MakeAdManager(provider); });
        harness.Load("Ads");
        ASSERT_TRUE(adtest::StepUntilProbed(harness));
        EXPECT_TRUE(harness.Log().Contains("No Internet Connection"));
        EXPECT_FALSE(harness.Log().Contains("Connected!"));
        EXPECT_FALSE(ads->IsConnection);
        EXPECT_EQ(provider->configurations, 0);
        EXPECT_TRUE(provider->initializedWith.empty());

        // The handlers are called directly, as if the platform had reported a whole video. The
        // name is set both in the store and on the service, so a missing name cannot be the reason
        // that nothing is paid.
        harness.Store().SetString("RewardName", "X2SpinReward");
        ads->ShowVideoAd();
        ads->RewardName = "X2SpinReward";
        ads->HandleRewardedAdLoaded();
        ads->HandleUserEarnedReward();
        ads->HandleRewardedAdClosed();
        // Longer than the first retry pause of two seconds, so a retry started by mistake would
        // show up as a created video.
        harness.StepSeconds(5.0f);
        EXPECT_EQ(provider->VideosCreated(), 0) << "no video is ever asked for";
        EXPECT_FALSE(ads->IsReady);
        EXPECT_EQ(harness.Store().GetInt("X2SpinReward"), 0) << "no handler pays";
    }
}

TEST_F(AdManagerTest, TheTestSwitchKeepsTheScenesIdentifiers) {
    // With the switch on, the identifiers come from the component's own fields and not from the
    // configuration.
    config_.Change([](shell::GameConfig& config) { config.adIsTest = true; });
    Start("/ok", [](AdManager& ads) {
        ads.appID = "test-app";
        ads.RewardAdID = "test-unit";
    });
    EXPECT_EQ(provider_->initializedWith, std::vector<std::string>{"test-app"});
    EXPECT_EQ(provider_->Latest()->unitId, "test-unit");
}

TEST_F(AdManagerTest, WithoutAnApplicationIdentifierTheServiceStaysIdle) {
    // No identifiers are set on the component here. The probe succeeds, yet the service still
    // reports no connection, because it has nothing to initialise the platform with.
    config_.Change([](shell::GameConfig& config) { config.adIsTest = true; });
    Start("/ok");
    EXPECT_TRUE(harness_.Log().Contains("appID is NULL"));
    EXPECT_FALSE(ads_->IsConnection);
    EXPECT_EQ(provider_->VideosCreated(), 0);
}

TEST_F(AdManagerTest, AnEarnedRewardSetsOnlyTheFlagStoredUnderRewardName) {
    Start("/ok");
    Ready();
    EXPECT_TRUE(RewardKeyHandshake::RequestVideo(RewardKeyHandshake::X2Spin));
    EXPECT_EQ(harness_.Store().GetString("RewardName"), "X2SpinReward");
    EXPECT_EQ(ads_->RewardName, "X2SpinReward");
    EXPECT_EQ(provider_->Latest()->shows, 1);

    provider_->Earn();
    harness_.Step(1);
    for (const char* flag : kFlags) {
        EXPECT_EQ(Flag(flag), std::string(flag) == "X2SpinReward" ? 1 : 0) << flag;
    }
    // The offer ends as soon as the reward is earned, before the video is closed, so the same
    // video cannot be offered twice.
    EXPECT_FALSE(ads_->IsReady);

    provider_->Close();
    harness_.Step(1);
    EXPECT_EQ(provider_->VideosCreated(), 2) << "the next video is asked for";
    EXPECT_FALSE(ads_->IsReady);
    Ready();
}

TEST_F(AdManagerTest, AVideoClosedWithoutRewardPaysNothingAndTheOfferWaitsForTheNextLoad) {
    Start("/ok");
    Ready();
    RewardKeyHandshake::RequestVideo(RewardKeyHandshake::X3CoinsGift);
    // Closing without earning first is how the script plays a video that was broken off. The
    // service still asks for a second video, so one skipped reward does not end the offers.
    provider_->Close();
    harness_.Step(1);
    EXPECT_FALSE(ads_->IsReady) << "no offer that looks live and does nothing";
    for (const char* flag : kFlags) {
        EXPECT_EQ(Flag(flag), 0) << flag;
    }
    ASSERT_EQ(provider_->VideosCreated(), 2);
    Ready();
}

TEST_F(AdManagerTest, ShowingWithoutALoadedVideoDoesNothing) {
    Start("/ok");
    harness_.Store().SetString("RewardName", "X2WeekReward");
    ads_->ShowVideoAd();
    EXPECT_EQ(provider_->Latest()->shows, 0);
    EXPECT_EQ(ads_->RewardName, "") << "the name is taken only when a video shows";
}

TEST_F(AdManagerTest, AFailedLoadIsTriedAgainAfterAPauseThatDoublesUpToAMinute) {
    Start("/ok");
    const float frame = 0.05f;
    // The pause doubles from 2 s up to 32 s; the next would be 64 s and is held at 60. The second
    // 60 shows that it stays there.
    for (float delay : {2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 60.0f, 60.0f}) {
        SCOPED_TRACE(delay);
        const int before = provider_->VideosCreated();
        provider_->FailLoading();
        harness_.Step(1, frame);
        EXPECT_TRUE(harness_.Log().Contains("next try in " + std::to_string(static_cast<int>(delay)) + " s"));
        // Stops three frames short of the pause, and the four frames after it end one frame
        // beyond. For a pause of 2 s the looks are at 1.85 s and 2.05 s, which leaves room for
        // rounding in the summed frame times.
        harness_.StepSeconds(delay - 0.15f, frame);
        EXPECT_EQ(provider_->VideosCreated(), before) << "too early";
        harness_.StepSeconds(0.2f, frame);
        EXPECT_EQ(provider_->VideosCreated(), before + 1);
    }
    EXPECT_FALSE(ads_->IsReady);
    Ready();
    EXPECT_EQ(ads_->RetryDelay(), AdManager::kFirstRetryDelay) << "a load starts the pauses over";
}

}  // namespace
}  // namespace progression
