/*
 * Checks the time and number rules behind the rewards without loading a scene. The cool-down
 * functions get the start, the present moment and the wait as arguments, so a fixed kNow makes
 * each case repeatable. The coin counter is stepped frame by frame by hand, and the wheel is
 * checked by leading each sector's final angle back to its prize.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/DateTime.h"
#include "progression/rewards/CoinCountUp.h"
#include "progression/rewards/CoolDown.h"
#include "progression/rewards/FortuneWheelManager.h"

namespace progression {
namespace {

using engine::DateTime;

// The wait is given in milliseconds, while starts and kNow are in ticks.
constexpr float kDay = 86'400'000.0f;
constexpr uint64_t kNow = 639'339'264'000'000'000;  // 2026-12-27 00:00

// The result is unsigned, so an age greater than kNow would wrap round to a huge start.
uint64_t Ago(int64_t ticks) {
    return kNow - static_cast<uint64_t>(ticks);
}

TEST(CoolDown, ReadyOnlyOnceTheWholeWaitHasPassed) {
    struct Case {
        const char* what;
        uint64_t start;
        bool ready;
    };
    // The wait must be exceeded, not just reached: at exactly 24 hours the reward is still closed,
    // one second later it is open. A start of 0 stands for "never taken".
    const Case cases[] = {
        {"never taken", 0, true},
        {"23:59 ago", Ago(23 * DateTime::kTicksPerHour + 59 * DateTime::kTicksPerMinute), false},
        {"exactly 24 hours ago", Ago(DateTime::kTicksPerDay), false},
        {"24:00:01 ago", Ago(DateTime::kTicksPerDay + DateTime::kTicksPerSecond), true},
        {"just taken", kNow, false},
        // The device clock was set back: the start lies ahead, which counts as ready.
        {"10 minutes in the future", kNow + 10 * DateTime::kTicksPerMinute, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoolDown::IsReady(c.start, kNow, kDay), c.ready) << c.what;
    }
    // 1,500,000 ms are 25 minutes, so 24 minutes are too few and 25 minutes and one second are
    // enough.
    EXPECT_FALSE(CoolDown::IsReady(Ago(24 * DateTime::kTicksPerMinute), kNow, 1'500'000.0f)) << "free coins";
    EXPECT_TRUE(CoolDown::IsReady(Ago(25 * DateTime::kTicksPerMinute + DateTime::kTicksPerSecond), kNow,
                                  1'500'000.0f))
        << "free coins";
}

TEST(CoolDown, StoredStartsThatCannotBeReadCountAsNeverTaken) {
    EXPECT_EQ(CoolDown::ParseStart("639339264000000000"), kNow);
    // Signs, inner spaces and numbers too long for 64 bits all give 0, which IsReady treats as a
    // reward never taken.
    for (const char* text :
         {"", "abc", "-5", "12 34", "+7", "99999999999999999999999", "3155378976000000000"}) {
        EXPECT_EQ(CoolDown::ParseStart(text), 0u) << text;
    }
}

TEST(CoolDown, CountdownReadsHoursMinutesSecondsAndNeverGoesNegative) {
    struct Case {
        uint64_t start;
        const char* text;
    };
    // Hours are written without padding, minutes and seconds with two digits: 3,725 s is 1 hour, 2
    // minutes and 5 seconds. A wait already over, a missing start and a start in the future all
    // show zeros.
    const Case cases[] = {
        // 3,725 s left.
        {Ago((86'400 - 3'725) * DateTime::kTicksPerSecond), "1H 02M 05Sec"},
        {Ago(DateTime::kTicksPerDay - (5 * 3600 + 3 * 60 + 9) * DateTime::kTicksPerSecond), "5H 03M 09Sec"},
        // Opened at 10:00, looked at 15:30.
        {Ago(5 * DateTime::kTicksPerHour + 30 * DateTime::kTicksPerMinute), "18H 30M 00Sec"},
        // A full day left wraps the hours round to zero.
        {kNow, "0H 00M 00Sec"},
        {Ago(3 * DateTime::kTicksPerDay), "0H 00M 00Sec"},
        {0, "0H 00M 00Sec"},
        {kNow + DateTime::kTicksPerHour, "0H 00M 00Sec"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoolDown::CountdownText(c.start, kNow, kDay), c.text);
    }
}

TEST(CoinCountUp, RunsUpToTheAmountWithoutPassingItAndCountsOnFromTheLastAmount) {
    CoinCountUp count;
    count.CheckCoins = true;
    int highest = 0;
    // 120 frames of 1/60 s are two seconds, long enough to reach 250. The highest value is kept
    // because an overshoot corrected on a later frame would not show in the final number.
    for (int frame = 0; frame < 120; ++frame) {
        count.Update(250, 1.0f / 60.0f);
        highest = std::max(highest, count.MyCoins);
    }
    EXPECT_EQ(count.MyCoins, 250);
    EXPECT_EQ(highest, 250);
    // A second grant starts from the number shown.
    count.Update(500, 1.0f / 60.0f);
    EXPECT_GT(count.MyCoins, 250);
    EXPECT_LT(count.MyCoins, 500);
    count.CheckCoins = false;
    // The target is raised to 1000, so a counter still running would have somewhere to go.
    count.Update(1000, 1.0f / 60.0f);
    EXPECT_LT(count.MyCoins, 500) << "stands still while off";
}

TEST(FortuneWheel, EachSectorRestsWhereItsPrizeIsLookedUp) {
    const int prizes[] = {300, 100, 500, 15, 30, 150, 1000, 50};
    for (int sector = 0; sector < 8; ++sector) {
        const float end = FortuneWheelManager::FinalAngle(sector);
        // fmod keeps the sign of its first argument, so the rest angle is zero or negative, as
        // PrizeAtRest expects.
        const float rest = std::fmod(end, 360.0f);
        EXPECT_EQ(FortuneWheelManager::PrizeAtRest(rest), prizes[sector]) << sector;
        // The same sector drawn again from a previous rest angle ends at the same place.
        EXPECT_NEAR(end, -(FortuneWheelManager::kSectorAngles.at(static_cast<size_t>(sector)) + 1800.0f),
                    1e-3f);
    }
    // Sector 6 turns five full rounds, 1800 degrees, plus its own 292.708. Taking the rounds away
    // leaves -292.708.
    EXPECT_NEAR(FortuneWheelManager::FinalAngle(6), -2092.708f, 1e-3f);
    EXPECT_NEAR(std::fmod(FortuneWheelManager::FinalAngle(6), 360.0f), -292.708f, 1e-3f);
    EXPECT_EQ(FortuneWheelManager::PrizeAtRest(-10.0f), 0) << "between the table's angles";
    EXPECT_FLOAT_EQ(FortuneWheelManager::Ease(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(FortuneWheelManager::Ease(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(FortuneWheelManager::Ease(1.0f), 1.0f);
    // Progress past the end is held at 1, so a long last frame cannot turn the wheel beyond its
    // final angle.
    EXPECT_FLOAT_EQ(FortuneWheelManager::Ease(1.7f), 1.0f);
    EXPECT_LT(FortuneWheelManager::Ease(0.1f), 0.1f) << "eases in";
}

}  // namespace
}  // namespace progression
