/*
 * Plays the menu's reward offers from start to finish: the wheel, the gift chest, the two
 * free-coin offers, the rate prompt and the community button. Tests press buttons or call a
 * component directly, set the store flags that stand for a finished bonus, step some frames and
 * compare the coins with the starting 7000. Daily and 25-minute waits are crossed by moving the
 * clock. Several tests depend on the order of these steps, since a flag pays only once its own
 * offer has been started.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Services.h"
#include "engine/ui/Text.h"
#include "progression/rewards/FortuneWheelManager.h"
#include "progression/rewards/FreeCoinsScript.h"
#include "progression/rewards/GetFreeCoins.h"
#include "progression/rewards/GiftCoinsSpawner.h"
#include "progression/rewards/RewardFixture.h"
#include "progression/rewards/TimeController.h"

namespace progression::testing {
namespace {

class WheelTest : public RewardFixture {
protected:
    FortuneWheelManager& Wheel() { return Logic<FortuneWheelManager>(); }
    float Angle() { return Object("Circle")->GetTransform().LocalEulerAngles().z; }
};

// With a prize of 100, for example, the coins go from 7000 to 7100 when the wheel rests and to
// 7200 after the doubling.
TEST_F(WheelTest, ATurnEasesForFourSecondsThenPaysItsSector) {
    OpenMenu();
    Press("SpinBonusButton");
    ASSERT_TRUE(Shown("SpinCanvas"));
    Press("TurnWheel");
    EXPECT_FALSE(Shown("SpinBonusButton"));
    EXPECT_TRUE(Shown("TurnWheelOff"));
    EXPECT_FALSE(harness_.Press("TurnWheel")) << "one turn at a time";
    // Read while the wheel turns, because the expected angles below are worked out from it.
    const float end = Wheel()._finalAngle;
    harness_.StepSeconds(2.0f);
    EXPECT_TRUE(Wheel()._isStarted);
    // Halfway through, the eased turn is halfway along.
    const float half = std::fmod(
        std::fmod(end * FortuneWheelManager::Ease(Wheel()._currentLerpRotationTime / 4.0f), 360.0f) + 360.0f,
        360.0f);
    // Both sides are wrapped into 0 to 360 before they are compared: -90 becomes 270, and 370
    // becomes 10. The elapsed time is read from the wheel because Press has already run a frame
    // before the two seconds.
    EXPECT_NEAR(std::fmod(Angle() + 360.0f, 360.0f), half, 0.5f);
    // Frames of 0.3 s: the turn still ends exactly on its final angle.
    harness_.StepSeconds(2.4f, 0.3f);
    // 2.0 s and 2.4 s together pass the four-second turn, and the coarse frames make the last one
    // overshoot its end.
    EXPECT_FALSE(Wheel()._isStarted);
    // std::fmod keeps the sign, so the resting angle is compared without wrapping it to a positive
    // value.
    EXPECT_NEAR(Wheel()._startAngle, std::fmod(end, 360.0f), 1e-3f);
    const int prize = FortuneWheelManager::PrizeAtRest(Wheel()._startAngle);
    EXPECT_GT(prize, 0);
    EXPECT_EQ(Int("Coins"), 7000 + prize);
    EXPECT_EQ(Int("EarnedCoins"), prize);
    EXPECT_TRUE(BackupHoldsCoins());
    EXPECT_TRUE(Shown("CoinsWinCanvas"));
    EXPECT_FALSE(Shown("SpinCanvas"));
    // The win screen gets 2.5 s before its text has to show the whole prize.
    harness_.StepSeconds(2.5f);
    EXPECT_EQ(Object("CoinsWinCanvas")
                  ->GetTransform()
                  .Find("WonCoins")
                  ->Owner()
                  .GetComponent<engine::Text>()
                  ->GetText(),
              std::to_string(prize));
    // The doubling pays the prize again.
    Wheel().BonusButton();
    // The bonus has been requested just above; the flag then reports it as earned, and the payment
    // follows within three frames.
    harness_.Store().SetInt("X2SpinReward", 1);
    harness_.Step(3);
    EXPECT_EQ(Int("Coins"), 7000 + 2 * prize);
    EXPECT_EQ(Int("EarnedCoins"), 2 * prize);
    EXPECT_TRUE(BackupHoldsCoins());
    // Not again until tomorrow.
    OpenMenu();
    EXPECT_FALSE(Shown("SpinBonusButton"));
    // One minute beyond 24 hours. The button has to return in the open menu, without another load.
    Later(24 * kHour + kHour / 60);
    harness_.Step(1);
    EXPECT_TRUE(Shown("SpinBonusButton"));
}

TEST_F(WheelTest, AThousandUnlocksAchievementElevenOnce) {
    OpenMenu();
    // Pays directly instead of turning the wheel, so the amount does not depend on where it stops.
    Wheel().RewardCoins(1000);
    EXPECT_EQ(Int("Achive11"), 1);
    EXPECT_EQ(Int("Coins"), 8000);
    Wheel().RewardCoins(15);
    EXPECT_EQ(Int("Coins"), 8015);
}

class ChestTest : public RewardFixture {
protected:
    TimeController& Chest() { return Logic<TimeController>(); }
    std::string Timer() { return Chest().GiftTimer->GetText(); }
};

// The chest pays a varying amount, so the test measures it and uses it from there on. With 600
// paid, the coins read 7600 and, after the doubling, 8200.
TEST_F(ChestTest, OpensOncePerDayForFiveHundredToSevenFortyNineCoins) {
    OpenMenu();
    harness_.Step(1);
    EXPECT_TRUE(Shown("GiftButton"));
    EXPECT_EQ(Timer(), "0H 00M 00Sec");
    Press("GiftButton");
    const int paid = Int("Coins") - 7000;
    EXPECT_GE(paid, 500);
    EXPECT_LE(paid, 749);
    // Chest coins go to the balance but are not counted as earned, unlike the wheel's.
    EXPECT_EQ(Int("EarnedCoins"), 0);
    EXPECT_TRUE(BackupHoldsCoins());
    EXPECT_FALSE(Shown("GiftButton"));
    EXPECT_TRUE(Shown("GiftCanvas"));
    harness_.StepSeconds(2.5f);
    EXPECT_EQ(Chest().Count.MyCoins, paid);
    Later(5 * kHour + 30 * engine::DateTime::kTicksPerMinute);
    harness_.Step(1);
    // 24 h less the 5 h 30 min just passed. The 2.5 s stepped earlier leave no trace in the timer.
    EXPECT_EQ(Timer(), "18H 30M 00Sec");
    // The daily reward's flag is not the chest's.
    Chest().BonusButton();
    harness_.Store().SetInt("X2CoinsGiftReward", 1);
    harness_.Step(3);
    EXPECT_EQ(Int("Coins"), 7000 + paid);
    harness_.Store().SetInt("X2CoinsChestReward", 1);
    harness_.Step(3);
    EXPECT_EQ(Int("Coins"), 7000 + 2 * paid);
    EXPECT_TRUE(BackupHoldsCoins());
    // Together with the earlier 5 h 30 min this makes 24 h 1 min, just past the wait.
    Later(18 * kHour + 31 * engine::DateTime::kTicksPerMinute);
    harness_.Step(1);
    EXPECT_TRUE(Shown("GiftButton"));
    EXPECT_EQ(Timer(), "0H 00M 00Sec");
}

TEST_F(ChestTest, EveryShowingOfTheCoinsScreenThrowsThirtyCoins) {
    OpenMenu();
    Press("GiftButton");
    auto* fountain = Object("GiftCanvas")->GetComponentInChildren<GiftCoinsSpawner>();
    ASSERT_NE(fountain, nullptr);
    // 0.3 s, then a coin every 0.02 s: the thirtieth at 0.88 s.
    harness_.StepSeconds(0.86f, 0.005f);
    // At 0.86 s the twenty-ninth coin is due (0.3 + 28 * 0.02), and at 0.92 s all thirty are.
    // Frames of 5 ms are finer than the gap between coins, so the two checks can tell these
    // moments apart.
    EXPECT_LT(fountain->Spawned, 30);
    harness_.StepSeconds(0.06f, 0.005f);
    EXPECT_EQ(fountain->Spawned, 30);
    EXPECT_EQ(CountShown("ThrownCoin"), 30);
    harness_.StepSeconds(2.0f);
    EXPECT_EQ(CountShown("ThrownCoin"), 0) << "thrown coins go by themselves";
    Press("GiftCanvasCollect");
    // The canvas is shown directly because the day's chest is already spent and its button hidden.
    Object("GiftCanvas")->SetActive(true);
    harness_.StepSeconds(1.0f, 0.005f);
    // Spawned runs on across showings, so a second full throw brings it to 60.
    EXPECT_EQ(fountain->Spawned, 60);
}

class FreeCoinsTest : public RewardFixture {};

// The panel pays on CoinsFREEReward and the button on X2CoinsFREEReward. Each flag is tried to
// show that neither offer answers to the other's key.
TEST_F(FreeCoinsTest, EachTwinPaysFiveHundredOnItsOwnKeyAndWaitsTwentyFiveMinutes) {
    OpenMenu();
    auto& panel = Logic<GetFreeCoins>();
    auto& button = Logic<FreeCoinsScript>();
    Press("OpenFreeCoins");
    EXPECT_TRUE(Shown("FreeCoinsPanel"));
    EXPECT_FALSE(Shown("WatchVideo")) << "no video loaded";
    // Called directly, since the button for it is hidden while no video is loaded.
    panel.WatchVideo();
    // The wait is stamped when the video is asked for, before any coins are paid.
    EXPECT_FALSE(harness_.Store().GetString("LastFreeCoins").empty());
    harness_.Store().SetInt("X2CoinsFREEReward", 1);
    harness_.Step(3);
    EXPECT_EQ(Int("Coins"), 7000) << "the other twin's flag";
    harness_.Store().SetInt("CoinsFREEReward", 1);
    harness_.Step(3);
    EXPECT_EQ(Int("Coins"), 7500);
    EXPECT_EQ(Int("EarnedCoins"), 500);
    EXPECT_TRUE(BackupHoldsCoins());

    button.GiftButton();
    EXPECT_TRUE(Shown("FreeCoinsGiftOff"));
    harness_.Store().SetInt("X2CoinsFREEReward", 1);
    harness_.Step(3);
    EXPECT_EQ(Int("Coins"), 8000);
    EXPECT_EQ(Int("EarnedCoins"), 500) << "this twin adds to the coins only";
    EXPECT_TRUE(BackupHoldsCoins());

    // 24 min is still too early; the next move makes it 25 min 1 s. The components are looked up
    // again after each load, because the earlier references belong to the first menu.
    Later(24 * engine::DateTime::kTicksPerMinute);
    OpenMenu();
    EXPECT_FALSE(Logic<GetFreeCoins>().IsCheastReddy());
    EXPECT_FALSE(Logic<FreeCoinsScript>().IsCheastReddy());
    Later(engine::DateTime::kTicksPerMinute + engine::DateTime::kTicksPerSecond);
    OpenMenu();
    EXPECT_TRUE(Logic<GetFreeCoins>().IsCheastReddy());
    // Without a loaded video the button keeps its greyed copy for the visit.
    EXPECT_TRUE(Logic<FreeCoinsScript>().IsActive);
    EXPECT_TRUE(Shown("FreeCoinsGiftOff"));
    EXPECT_FALSE(Shown("FreeCoinsGift"));
}

class RatePromptTest : public RewardFixture {
protected:
    // A start of the program: the intro moves the counter on.
    void StartProgram() {
        harness_.Load(0);
        harness_.StepSeconds(2.4f);
    }
};

// RateCount goes 0, 1, 2 over two starts, and the prompt shows at 2. Later sets it back to 1, so
// one more start brings the prompt again. No thanks sets it to 3, which further starts leave
// alone.
TEST_F(RatePromptTest, ShowsTwiceFirstWithLaterThenWithNoThanks) {
    harness_.Store().SetInt("PolicyPlayer", 1);
    StartProgram();
    EXPECT_EQ(Int("RateCount"), 1);
    OpenMenu();
    EXPECT_FALSE(Shown("RatePanel"));
    StartProgram();
    EXPECT_EQ(Int("RateCount"), 2);
    OpenMenu();
    EXPECT_TRUE(Shown("RatePanel"));
    EXPECT_TRUE(Shown("RateText1"));
    EXPECT_FALSE(Shown("RateText2"));
    EXPECT_TRUE(Shown("RateLater"));
    EXPECT_FALSE(Shown("RateNo"));
    Press("RateLater");
    EXPECT_EQ(Int("RateCount"), 1);
    EXPECT_FALSE(Shown("RatePanel"));
    StartProgram();
    OpenMenu();
    EXPECT_TRUE(Shown("RateText2"));
    EXPECT_TRUE(Shown("RateNo"));
    EXPECT_FALSE(Shown("RateLater"));
    Press("RateNo");
    EXPECT_EQ(Int("RateCount"), 3);
    StartProgram();
    EXPECT_EQ(Int("RateCount"), 3);
    OpenMenu();
    EXPECT_FALSE(Shown("RatePanel"));
}

TEST_F(RatePromptTest, RatingEndsItAndAnOddShowingCountStillGivesAWayOut) {
    // Storing 2 directly stands in for two starts of the program.
    harness_.Store().SetInt("RateCount", 2);
    harness_.Store().SetInt("RandomCount", 7);
    OpenMenu();
    EXPECT_TRUE(Shown("RateText1"));
    EXPECT_TRUE(Shown("RateLater"));
    Press("RateNow");
    EXPECT_EQ(Int("RateCount"), 3);
    EXPECT_FALSE(Shown("RatePanel"));
}

// Exactly one of the two pages shows for each language. The language is stored before the load so
// that the new menu picks it up.
TEST_F(RatePromptTest, TheCommunityButtonFollowsTheLanguage) {
    for (const auto& [language, first] :
         {std::pair{"Russian", true}, std::pair{"Spanish", false}, std::pair{"English", false}}) {
        SCOPED_TRACE(language);
        harness_.Store().SetString("Language", language);
        OpenMenu();
        EXPECT_EQ(Shown("SocialPage1"), first);
        EXPECT_EQ(Shown("SocialPage2"), !first);
    }
}

}  // namespace
}  // namespace progression::testing
