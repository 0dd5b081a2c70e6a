/*
 * Plays the daily reward from the intro's streak check to the claim and the presents inside the
 * llamas. Tests set RewardDay and other stored values, move the clock, open the menu and press its
 * buttons, then compare coins, panels and the backup. RewardDay counts the streak from 0 to 4: the
 * first three days pay coins and the last two open a llama. LlamaTest adds helpers that leave
 * chosen shop items unowned and tap a llama until it bursts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Services.h"
#include "engine/ui/Button.h"
#include "progression/rewards/GiftController.h"
#include "progression/rewards/MenuReward.h"
#include "progression/rewards/RewardFixture.h"
#include "progression/shop/ShopItems.h"

namespace progression::testing {
namespace {

class DailyRewardTest : public RewardFixture {
protected:
    // A new day's visit: the clock past the cool-down, the menu loaded anew.
    void NextDay() {
        // The extra second matters, because a wait of exactly 24 hours does not yet count as over.
        Later(24 * kHour + engine::DateTime::kTicksPerSecond);
        OpenMenu();
    }
    // Looked up on each call, since opening the menu again can replace the object.
    MenuReward& Reward() { return Logic<MenuReward>(); }
};

TEST_F(DailyRewardTest, TheFirstVisitOfARunOpensThePanelAndTheFirstClaimPays100) {
    // The intro sets this flag at the start of a run. Opening the menu uses it up, which is what
    // limits the automatic panel to the first visit.
    harness_.Store().SetInt("DailyReward", 1);
    OpenMenu();
    EXPECT_TRUE(Shown("RewardPanel"));
    EXPECT_EQ(Int("DailyReward"), 0);
    EXPECT_TRUE(Shown("Light0"));
    Press("GetReward");
    // The balance starts at 7000, so the first day's 100 coins make 7100.
    EXPECT_EQ(Int("Coins"), 7100);
    EXPECT_EQ(Int("EarnedCoins"), 100);
    EXPECT_EQ(Int("RewardDay"), 1);
    EXPECT_TRUE(BackupHoldsCoins());
    EXPECT_NE(Backup().find("RewardDay"), std::string::npos) << "the streak step is kept too";
    EXPECT_TRUE(Shown("GetCoinsCanvas"));
    EXPECT_FALSE(Shown("RewardPanel"));
    EXPECT_FALSE(harness_.Store().GetString("LastRewardOpen").empty());
    // A second visit of the same run leaves the panel shut, even with a reward ready.
    Later(25 * kHour);
    OpenMenu();
    EXPECT_FALSE(Shown("RewardPanel"));
    EXPECT_TRUE(Shown("ReadyMark"));
}

TEST_F(DailyRewardTest, TheRatePromptTakesTheVisitItIsDueOn) {
    harness_.Store().SetInt("DailyReward", 1);
    // Makes the rate prompt due on the same visit as the reward panel. Only one of the two may
    // open, and the prompt goes first.
    harness_.Store().SetInt("RateCount", 2);
    OpenMenu();
    EXPECT_FALSE(Shown("RewardPanel"));
    EXPECT_TRUE(Shown("RatePanel"));
}

TEST_F(DailyRewardTest, FiveDaysPayTheStreakAndTheNextClaimWaitsADay) {
    OpenMenu();
    struct Day {
        int coins;
        const char* llama;
    };
    // The llama days show 0 because the claim itself pays nothing; whatever a llama holds comes
    // when it bursts, and this test never taps it.
    const Day days[] = {{100, ""}, {250, ""}, {500, ""}, {0, "Llama1"}, {0, "Llama2"}};
    // Every item owned: the llamas pay coins, which keeps this a test of the streak alone.
    for (int c = 0; c < kShopCategoryCount; ++c) {
        for (const ShopItem& item : ShopItems(static_cast<ShopCategory>(c))) {
            // Items without a buy key have nothing to mark as owned and are passed over.
            if (!item.buyKey.empty()) {
                harness_.Store().SetInt(item.buyKey, 1);
            }
        }
    }
    for (int day = 0; day < 5; ++day) {
        SCOPED_TRACE(day);
        if (day > 0) {
            NextDay();
        }
        const int before = Int("Coins");
        Press("DailyRewardButton");
        // Read before the claim, so on day index 2 there are two ticks, for days 0 and 1.
        EXPECT_EQ(CountShown("Tick"), day) << "a tick on every day taken";
        EXPECT_TRUE(Shown("Light" + std::to_string(day)));
        Press("GetReward");
        EXPECT_EQ(Int("Coins") - before, days[day].coins);
        // After the fifth claim (4 + 1) % 5 gives 0 and the streak begins again.
        EXPECT_EQ(Int("RewardDay"), (day + 1) % 5);
        if (*days[day].llama != '\0') {
            EXPECT_TRUE(Shown("LlamaCanvas"));
            EXPECT_TRUE(Shown(days[day].llama));
            EXPECT_FALSE(Shown("GetCoinsCanvas"));
        }
    }
    // 23 hours on, the claim shows its greyed copy and cannot be pressed.
    Later(23 * kHour);
    OpenMenu();
    Press("DailyRewardButton");
    EXPECT_FALSE(harness_.Press("GetReward"));
    EXPECT_TRUE(Shown("RewardTomorrow"));
}

TEST_F(DailyRewardTest, OutOfRangeDaysReadAsTheFirstDay) {
    for (int stored : {-1, 5, 99}) {
        harness_.Store().SetInt("RewardDay", stored);
        EXPECT_EQ(MenuReward::StoredDay(), 0) << stored;
    }
    // 7 lies outside 0 to 4 and is read as day 0, so the claim pays the first day's 100 coins.
    harness_.Store().SetInt("RewardDay", 7);
    OpenMenu();
    Press("DailyRewardButton");
    Press("GetReward");
    EXPECT_EQ(Int("Coins"), 7100);
}

TEST_F(DailyRewardTest, TheCountUpTicksRiseInPitchThenTheBonusSounds) {
    OpenMenu();
    Press("DailyRewardButton");
    MenuReward& reward = Reward();
    const float pitch = reward.Count.Coinssource->Pitch();
    ASSERT_TRUE(harness_.Press("GetReward"));
    float elapsed = 0.0f;
    float lastTick = 0.0f;
    float bonus = 0.0f;
    int ticks = 0;
    while (elapsed < 2.5f) {
        // Steps of 5 ms place each sound within one step, well inside the 0.02 s tolerance below.
        harness_.Step(1, 0.005f);
        elapsed += 0.005f;
        // The moment of a tick is seen only as a change of its counter, so the last change noted
        // is the time of the final tick.
        if (reward.Count.TicksPlayed != ticks) {
            ticks = reward.Count.TicksPlayed;
            lastTick = elapsed;
        }
        if (bonus == 0.0f && reward.Count.BonusesPlayed == 1) {
            bonus = elapsed;
        }
    }
    EXPECT_EQ(ticks, 14);
    EXPECT_EQ(reward.Count.BonusesPlayed, 1);
    EXPECT_NEAR(lastTick, 1.69f, 0.02f);
    EXPECT_NEAR(bonus, 1.77f, 0.02f);
    // The pitch ends 0.9 + 14 * 0.07 = 1.88 above where it stood before the claim: one fixed rise
    // and one step for each tick.
    EXPECT_NEAR(reward.Count.Coinssource->Pitch(), pitch + 0.9f + 14 * 0.07f, 1e-3f);
    EXPECT_EQ(reward.Count.MyCoins, 100);
}

TEST_F(DailyRewardTest, APaidVideoDoublesACoinDayAndTheBackupHasIt) {
    harness_.Store().SetInt("RewardDay", 2);
    OpenMenu();
    Press("DailyRewardButton");
    Press("GetReward");
    Reward().BonusButton();
    EXPECT_EQ(harness_.Store().GetString("RewardName"), "X2CoinsGiftReward");
    // Takes the place of a video that has paid. Day index 2 pays 500 coins and the double another
    // 500, so 7000 becomes 8000 and 1000 count as earned.
    harness_.Store().SetInt("X2CoinsGiftReward", 1);
    harness_.Step(3);
    EXPECT_EQ(Int("Coins"), 8000);
    EXPECT_EQ(Int("EarnedCoins"), 1000);
    EXPECT_EQ(Int("X2CoinsGiftReward"), 0);
    EXPECT_TRUE(BackupHoldsCoins());
    // The chest's own flag pays nothing here.
    harness_.Store().SetInt("X2CoinsChestReward", 1);
    harness_.Step(3);
    EXPECT_EQ(Int("Coins"), 8000);
}

TEST_F(DailyRewardTest, TheStreakFallsBackAfter36HoursWithoutAStart) {
    struct Case {
        const char* what;
        int64_t sinceLastStart;  // hours; 0: nothing stored
        int day;
    };
    // 35 hours since the last start keep the streak at day 3, while 37 hours set it to 0. With no
    // earlier start stored it is also set to 0.
    for (const Case& c : {Case{"first start", 0, 0}, Case{"35 hours", 35, 3}, Case{"37 hours", 37, 0},
                          Case{"three days", 72, 0}}) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder and harness, so no start time stored by one case reaches
        // the next.
        testsupport::TempFolder folder("intro-reward");
        testsupport::SceneHarness intro(Options(folder));
        intro.Store().SetInt("RewardDay", 3);
        if (c.sinceLastStart > 0) {
            const auto now = static_cast<uint64_t>(intro.Clock().Now().Ticks());
            intro.Store().SetString("CheckDeactivateTime",
                                    std::to_string(now - static_cast<uint64_t>(c.sinceLastStart * kHour)));
        }
        intro.Load(0);
        intro.StepSeconds(3.8f);
        EXPECT_EQ(intro.Store().GetInt("RewardDay"), c.day);
        EXPECT_EQ(intro.Store().GetInt("DailyReward"), 1);
        // The start time is renewed even when the streak is lost, so the next run measures its gap
        // from this one.
        EXPECT_EQ(intro.Store().GetString("CheckDeactivateTime"),
                  std::to_string(intro.Clock().Now().Ticks()));
    }
}

// Llama days with presents left to give.
class LlamaTest : public DailyRewardTest {
protected:
    // Owns everything but the given keys.
    void OwnAllBut(std::initializer_list<std::string> unowned) {
        // An empty list leaves no item unowned, which is how a test gets a llama with no presents
        // to give.
        for (int c = 0; c < kShopCategoryCount; ++c) {
            for (const ShopItem& item : ShopItems(static_cast<ShopCategory>(c))) {
                if (!item.buyKey.empty() &&
                    std::find(unowned.begin(), unowned.end(), item.buyKey) == unowned.end()) {
                    harness_.Store().SetInt(item.buyKey, 1);
                }
            }
        }
    }
    void BurstLlama(const std::string& llama) {
        // Day index 3 leads to Llama1 and 4 to Llama2. The claim must be ready when this is
        // called, so a second burst in one test needs the clock moved on first.
        harness_.Store().SetInt("RewardDay", llama == "Llama1" ? 3 : 4);
        OpenMenu();
        Press("DailyRewardButton");
        Press("GetReward");
        ASSERT_TRUE(Shown(llama));
        auto* button = Object(llama)->GetComponent<engine::Button>();
        // The llama cannot be tapped until it has arrived, and taps made before that would not
        // count towards the three. An ASSERT that fails here ends only this helper.
        ASSERT_TRUE(harness_.StepUntil([&] { return button->Interactable(); }, 5.0f)) << "never arrived";
        Press(llama);
        Press(llama);
        EXPECT_FALSE(Shown("GiftsLayer")) << "two taps only shake it";
        Press(llama);
    }
    GiftController& Gifts() { return Logic<GiftController>(); }
};

TEST_F(LlamaTest, TwoPresentsAreTwoDifferentNewItems) {
    OwnAllBut({"Color7", "Hats12", "Car3"});
    BurstLlama("Llama2");
    ASSERT_TRUE(Shown("GiftsLayer"));
    // Copied as text, because Present refers to the next item once this one is taken.
    const std::string first = Gifts().Present->Name();
    Press("GetGift");
    // The second present appears only after a short pause.
    harness_.StepSeconds(0.2f);
    ASSERT_TRUE(Shown("GiftsLayer"));
    const std::string second = Gifts().Present->Name();
    EXPECT_NE(first, second);
    Press("GetGift");
    // A present is named after its item's buy key, so the name can be used to look up ownership in
    // the store.
    EXPECT_EQ(Int(first.c_str()), 1);
    EXPECT_EQ(Int(second.c_str()), 1);
    EXPECT_FALSE(Shown("LlamaCanvas"));
    EXPECT_EQ(Int("Coins"), 7000);
    // Later taps on the burst llama do nothing.
    EXPECT_FALSE(harness_.Press("Llama2"));
}

TEST_F(LlamaTest, WithOneItemLeftTheSecondPresentIsCoins) {
    OwnAllBut({"Part4"});
    BurstLlama("Llama2");
    Press("GetGift");
    EXPECT_EQ(Int("Part4"), 1);
    harness_.StepSeconds(0.2f);
    EXPECT_TRUE(Shown("LlamaCoins"));
    // The missing second present is replaced by 1500 coins: 7000 + 1500 = 8500.
    EXPECT_EQ(Int("Coins"), 8500);
    EXPECT_EQ(Int("EarnedCoins"), 1500);
    EXPECT_TRUE(BackupHoldsCoins());
}

TEST_F(LlamaTest, WithEverythingOwnedALlamaPaysCoinsByItsPresents) {
    for (const char* llama : {"Llama1", "Llama2"}) {
        SCOPED_TRACE(llama);
        // Moves past the wait started by the previous llama's claim; without it the second round
        // could not claim.
        Later(25 * kHour);
        harness_.Store().SetInt("Coins", 0);
        OwnAllBut({});
        BurstLlama(llama);
        EXPECT_FALSE(Shown("GiftsLayer"));
        EXPECT_TRUE(Shown("LlamaCoins"));
        // Each present is worth 1500 coins, so Llama1 with one pays 1500 and Llama2 with two pays
        // 3000. The paid video below adds the same amount again.
        EXPECT_EQ(Int("Coins"), std::string(llama) == "Llama1" ? 1500 : 3000);
        Gifts().BonusButton();
        harness_.Store().SetInt("X2CoinsLlamaReward", 1);
        harness_.Step(3);
        EXPECT_EQ(Int("Coins"), std::string(llama) == "Llama1" ? 3000 : 6000);
        EXPECT_TRUE(BackupHoldsCoins());
        EXPECT_FALSE(Shown("LlamaCanvas"));
    }
}

TEST_F(LlamaTest, AnItemBoughtDuringTheVisitIsNeverGiven) {
    OwnAllBut({"Color9", "Tank5"});
    harness_.Store().SetInt("RewardDay", 3);
    OpenMenu();
    // Bought after the menu has loaded. A list of unowned items made at load time and not checked
    // again could still offer Color9; with it gone, Tank5 is the only present left.
    harness_.Store().SetInt("Color9", 1);
    Press("DailyRewardButton");
    Press("GetReward");
    auto* button = Object("Llama1")->GetComponent<engine::Button>();
    ASSERT_TRUE(harness_.StepUntil([&] { return button->Interactable(); }, 5.0f));
    for (int tap = 0; tap < 3; ++tap) {
        Press("Llama1");
    }
    EXPECT_EQ(Gifts().Present->Name(), "Tank5");
    EXPECT_EQ(CountShown("Header"), 1) << "the tanks' header";
}

}  // namespace
}  // namespace progression::testing
