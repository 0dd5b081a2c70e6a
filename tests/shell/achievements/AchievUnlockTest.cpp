/*
 * Drives the achievement banner service in a tiny scene and checks what it stores, shows and
 * plays. Unlocks go through the fixture's Unlock(); results are read from the harness's settings
 * store and from AchieveGroup, where a banner sits at its number minus one. The tests step the
 * harness to move time, which is how the slide, the end of a banner and the queue behind it are
 * checked.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/achievements/AchievUnlock.h"
#include "shell/text/StringTable.h"
#include "support/SceneHarness.h"

namespace shell {
namespace {

using testsupport::SceneHarness;

// How long one banner occupies the screen. The tests step to just before and just after it, so it
// has to agree with the service's own timing.
constexpr float kBannerSeconds = 3.0f;

class AchievUnlockTest : public ::testing::Test {
protected:
    AchievUnlockTest() : harness_(Options()) {
        // The scene's builder fills service_, so the pointer is usable only once "Start" has been
        // loaded. Both scenes are registered before that load.
        harness_.Engine().Scenes().Register(0, "Start", [this] {
            service_ = engine::GameObject::Create("AchievUnlock")->AddComponent<AchievUnlock>();
        });
        harness_.Engine().Scenes().Register(1, "Round", [] { engine::GameObject::Create("RoundCamera"); });
        harness_.Load("Start");
        harness_.Step(1);
    }
    static SceneHarness::Options Options() {
        SceneHarness::Options options;
        options.gameScenes = false;
        return options;
    }
    void Unlock(int number) {
        // UnlockAchieve() takes no argument and works on AchieveNum, so the number has to be set
        // first.
        service_->AchieveNum = number;
        service_->UnlockAchieve();
    }
    std::vector<int> ShownBanners() const {
        std::vector<int> shown;
        for (size_t i = 0; i < service_->AchieveGroup.size(); ++i) {
            if (service_->AchieveGroup[i]->ActiveSelf()) {
                // Index 13 is reported as banner 14, so the tests can speak in achievement
                // numbers.
                shown.push_back(static_cast<int>(i) + 1);
            }
        }
        return shown;
    }
    std::string BannerText(int number, const char* part) const {
        // The banners are built by the first unlock, so this may be called only after one.
        engine::Transform* text = service_->AchieveGroup[number - 1]->GetTransform().Find(part);
        return text->Owner().GetComponent<engine::Text>()->GetText();
    }

    SceneHarness harness_;
    AchievUnlock* service_ = nullptr;
};

TEST_F(AchievUnlockTest, AnUnlockStoresTheKeyAndShowsThatBannerWithASound) {
    EXPECT_TRUE(service_->AchieveGroup.empty()) << "no banner is built before one is wanted";
    Unlock(14);
    ASSERT_EQ(service_->AchieveGroup.size(), 42u);
    EXPECT_EQ(harness_.Store().GetInt("Achive14"), 1);
    EXPECT_EQ(ShownBanners(), std::vector<int>{14});
    EXPECT_TRUE(service_->Source->IsPlaying());
    EXPECT_TRUE(service_->Anim->IsPlaying(AchievUnlock::kClipName));
    auto* holder = service_->Anim->GetComponent<engine::RectTransform>();
    // Read before any frame has passed since the unlock, so this is the position the slide starts
    // from.
    const float hidden = holder->AnchoredPosition().y;
    harness_.StepSeconds(1.0f);
    EXPECT_LT(holder->AnchoredPosition().y, hidden - 200.0f) << "slid in from above the screen";
    // 1.0 s and 2.1 s make 3.1 s, just past the banner's 3.0 s.
    harness_.StepSeconds(kBannerSeconds - 0.9f);
    EXPECT_TRUE(ShownBanners().empty()) << "the banner slides out and goes";
    EXPECT_EQ(service_->ShownAchievement(), 0);
}

TEST_F(AchievUnlockTest, ABannerShowsItsTitleAndTaskInTheStoredLanguage) {
    const StringTable& table = StringTable::Game();
    for (int number = 1; number <= AchievUnlock::kAchievementCount; ++number) {
        EXPECT_TRUE(table.Has("Achieve" + std::to_string(number) + "Title")) << number;
        EXPECT_TRUE(table.Has("Achieve" + std::to_string(number) + "Desc")) << number;
    }
    harness_.Store().SetString("Language", "Deutsch");
    Unlock(33);
    harness_.Step(1);
    // The index in the string table that belongs to the stored name "Deutsch".
    const int german = 7;
    EXPECT_EQ(BannerText(33, "Title"), table.Get("Achieve33Title", german));
    EXPECT_EQ(BannerText(33, "Description"), table.Get("Achieve33Desc", german));
    EXPECT_EQ(BannerText(33, "Header"), table.Get("AchieveUnlocked", german));
}

TEST_F(AchievUnlockTest, ARewardAlreadyTakenStaysTaken) {
    struct Case {
        int stored;
        int after;
    };
    // 0 is locked, 1 unlocked and 2 reward taken. An unlock may raise 0 to 1 but must not turn 2
    // back into 1, or the reward could be collected again. The rows share one service and their
    // banners pile up, so only the key is checked.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 2}}) {
        harness_.Store().SetInt("Achive20", c.stored);
        Unlock(20);
        EXPECT_EQ(harness_.Store().GetInt("Achive20"), c.after) << "stored " << c.stored;
    }
}

TEST_F(AchievUnlockTest, UnlocksInARowQueueTheirBanners) {
    Unlock(6);
    Unlock(7);
    EXPECT_EQ(harness_.Store().GetInt("Achive6"), 1);
    // The key is written by the unlock itself, not when its banner gets its turn.
    EXPECT_EQ(harness_.Store().GetInt("Achive7"), 1) << "both keys at once";
    EXPECT_EQ(ShownBanners(), std::vector<int>{6});
    EXPECT_EQ(service_->Waiting(), 1);
    harness_.StepSeconds(kBannerSeconds - 0.1f);
    EXPECT_EQ(ShownBanners(), std::vector<int>{6});
    // 2.9 s and 0.2 s make 3.1 s: banner 6 has ended at 3.0 s and 7 has followed it. Another 3.0 s
    // reaches 6.1 s, past the end of both.
    harness_.StepSeconds(0.2f);
    EXPECT_EQ(ShownBanners(), std::vector<int>{7});
    EXPECT_EQ(service_->Waiting(), 0);
    harness_.StepSeconds(kBannerSeconds);
    EXPECT_TRUE(ShownBanners().empty());
}

TEST_F(AchievUnlockTest, TheServiceAndItsBannersOutliveASceneChange) {
    harness_.Load("Round");
    ASSERT_TRUE(AchievUnlock::Instance.IsValid());
    // The "Round" builder creates only a camera, so a service found here was carried over.
    // Comparing the pointers rules out a new one in its place.
    EXPECT_EQ(AchievUnlock::Instance.Get(), service_);
    Unlock(1);
    EXPECT_EQ(ShownBanners(), std::vector<int>{1});
}

TEST_F(AchievUnlockTest, ANumberOutsideOneToFortyTwoIsAProgrammerError) {
    // 0 and 43 are the first numbers past either end; as indexes they would be -1 and 42 in a list
    // of 42 banners.
    for (int number : {0, 43, -1}) {
        EXPECT_THROW(Unlock(number), std::logic_error) << number;
    }
}

}  // namespace
}  // namespace shell
