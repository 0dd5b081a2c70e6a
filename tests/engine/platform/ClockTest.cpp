/*
 * Checks the two Clock implementations from opposite ends. ScriptedClock is moved by hand through
 * Set and AdvanceTicks and must refuse a date outside the calendar, while SystemClock is compared
 * with what the C library reports for local time around the same moment.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <stdexcept>

#include "engine/platform/Clock.h"

namespace engine {
namespace {

TEST(ScriptedClock, StandsStillUntilSetOrAdvanced) {
    ScriptedClock clock(
        DateTime{.year = 2026, .month = 12, .day = 31, .hour = 23, .minute = 59, .second = 59});
    const Clock& asClock = clock;
    EXPECT_EQ(asClock.Now(), asClock.Now());
    // One second past 23:59:59 on 31 December carries through every field to midnight on 1 January
    // 2027, since fields left out of a DateTime here mean January, day 1 and 00:00.
    clock.AdvanceTicks(DateTime::kTicksPerSecond);
    EXPECT_EQ(clock.Now(), (DateTime{.year = 2027}));
    clock.AdvanceTicks(-DateTime::kTicksPerDay);
    EXPECT_EQ(clock.Now(), (DateTime{.year = 2026, .month = 12, .day = 31}));
    clock.Set(DateTime{.year = 2030, .month = 6});
    EXPECT_EQ(clock.Now(), (DateTime{.year = 2030, .month = 6}));
    EXPECT_EQ(ScriptedClock().Now(), (DateTime{.year = 2026}));
}

TEST(ScriptedClock, RefusesToLeaveTheCalendar) {
    ScriptedClock clock(DateTime{.year = 1});
    // The start of year 1 is tick 0, so one tick back is already outside the range.
    EXPECT_THROW(clock.AdvanceTicks(-1), std::logic_error);
    clock.Set(DateTime{
        .year = 9999, .month = 12, .day = 31, .hour = 23, .minute = 59, .second = 59, .millisecond = 999});
    EXPECT_THROW(clock.AdvanceTicks(DateTime::kTicksPerMillisecond), std::logic_error);
    EXPECT_THROW(clock.Set(DateTime{.year = 2026, .month = 2, .day = 30}), std::logic_error);
}

TEST(SystemClock, AgreesWithTheOperatingSystemLocalTime) {
    const std::time_t before = std::time(nullptr);
    const DateTime now = SystemClock().Now();
    const std::time_t after = std::time(nullptr);
    ASSERT_TRUE(now.IsValid());
    std::tm local{};
    bool matched = false;
    // time() may run on a coarser clock than the one Now() reads: allow a second either side.
    for (std::time_t t = before - 1; t <= after + 1; ++t) {
        localtime_r(&t, &local);
        // tm_year counts from 1900 and tm_mon from 0, hence the two offsets.
        matched = matched || (now.year == local.tm_year + 1900 && now.month == local.tm_mon + 1 &&
                              now.day == local.tm_mday && now.hour == local.tm_hour &&
                              now.minute == local.tm_min && now.second == local.tm_sec);
    }
    EXPECT_TRUE(matched);
}

}  // namespace
}  // namespace engine
