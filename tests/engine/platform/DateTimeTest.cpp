/*
 * Pins down the conversion between calendar fields and ticks, where tick 0 is the start of year 1
 * and a millisecond is 10,000 ticks. Fixed pairs anchor the scale, a sweep over 400 years checks
 * that both directions agree, and further tests cover leap years, range limits and the decimal
 * text form. Programmer errors such as an impossible date throw, whereas bad tick text only gives
 * an empty result.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/DateTime.h"

namespace engine {
namespace {

// dayOfWeek counts from Sunday as 0, so 27 December 2026, a Sunday, has 0 and the first day of
// year 1, a Monday, has 1.
struct KnownDate {
    DateTime date;
    int64_t ticks;
    int dayOfWeek;
};

TEST(DateTime, KnownDatesMatchTheirTicks) {
    // The rows sit at places where day counting tends to slip: both ends of the range, the day
    // after February in 1900, which had no leap day, and the last millisecond of 29 February 2000.
    const KnownDate cases[] = {
        {{.year = 1}, 0, 1},
        {{.year = 1970}, 621355968000000000, 4},
        {{.year = 1900, .month = 3}, 599317056000000000, 4},
        {{.year = 2000, .month = 2, .day = 29, .hour = 23, .minute = 59, .second = 59, .millisecond = 999},
         630874655999990000,
         2},
        {{.year = 2024, .month = 2, .day = 29, .hour = 12, .minute = 30, .second = 15, .millisecond = 250},
         638448066152500000,
         4},
        {{.year = 2026, .month = 12, .day = 27}, 639339264000000000, 0},
        {{.year = 9999, .month = 12, .day = 31, .hour = 23, .minute = 59, .second = 59, .millisecond = 999},
         3155378975999990000,
         5},
    };
    for (const KnownDate& c : cases) {
        EXPECT_EQ(c.date.Ticks(), c.ticks) << c.date.year << "-" << c.date.month << "-" << c.date.day;
        EXPECT_EQ(DateTime::FromTicks(c.ticks), c.date) << c.ticks;
        EXPECT_EQ(c.date.DayOfWeek(), c.dayOfWeek) << c.ticks;
    }
}

TEST(DateTime, LeapYearsFollowTheGregorianRules) {
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    // 1900 divides by 100 but not by 400, so it is a common year, while 2000 divides by 400 and is
    // a leap year.
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2026));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_TRUE((DateTime{.year = 2024, .month = 2, .day = 29}).IsValid());
    EXPECT_FALSE((DateTime{.year = 2026, .month = 2, .day = 29}).IsValid());
    // The day after 28 February depends on the year.
    const int64_t feb28 = DateTime{.year = 1900, .month = 2, .day = 28}.Ticks();
    EXPECT_EQ(DateTime::FromTicks(feb28 + DateTime::kTicksPerDay),
              (DateTime{.year = 1900, .month = 3, .day = 1}));
    const int64_t feb28Leap = DateTime{.year = 2000, .month = 2, .day = 28}.Ticks();
    EXPECT_EQ(DateTime::FromTicks(feb28Leap + DateTime::kTicksPerDay),
              (DateTime{.year = 2000, .month = 2, .day = 29}));
}

TEST(DateTime, EveryDayOfFourCenturiesRoundTrips) {
    int64_t previous = -1;
    for (int64_t day = DateTime{.year = 1800}.Ticks() / DateTime::kTicksPerDay;
         day < DateTime{.year = 2200}.Ticks() / DateTime::kTicksPerDay; ++day) {
        // Adds 17:00:00.123 to midnight, so the time of day has to survive the round trip as well
        // as the date. The value is a whole number of milliseconds because anything finer would be
        // lost.
        const int64_t ticks = day * DateTime::kTicksPerDay + 17 * DateTime::kTicksPerHour + 123 * 10'000;
        const DateTime date = DateTime::FromTicks(ticks);
        ASSERT_TRUE(date.IsValid()) << ticks;
        ASSERT_EQ(date.Ticks(), ticks);
        // Guards the sweep itself: ticks must rise from day to day, starting above the initial -1.
        ASSERT_GT(ticks, previous);
        previous = ticks;
    }
}

TEST(DateTime, TicksBelowAMillisecondAreDropped) {
    // 12,345 ticks are 1.2345 milliseconds. The field keeps 1, and converting back gives only
    // 10,000 of the added ticks, so a round trip rounds down.
    const int64_t ticks = 639339264000000000 + 12'345;
    EXPECT_EQ(DateTime::FromTicks(ticks).millisecond, 1);
    EXPECT_EQ(DateTime::FromTicks(ticks).Ticks(), 639339264000010000);
}

TEST(DateTime, InvalidFieldsAndTicksAssert) {
    EXPECT_THROW((DateTime{.year = 2026, .month = 13}).Ticks(), std::logic_error);
    EXPECT_THROW((DateTime{.year = 0}).Ticks(), std::logic_error);
    EXPECT_THROW((DateTime{.year = 2026, .hour = 24}).Ticks(), std::logic_error);
    EXPECT_THROW(DateTime::FromTicks(-1), std::logic_error);
    EXPECT_THROW(DateTime::FromTicks(DateTime::kMaxTicks + 1), std::logic_error);
}

TEST(DateTime, TickTextRoundTrips) {
    EXPECT_EQ(TicksToString(639339264000000000), "639339264000000000");
    EXPECT_EQ(ParseTicks("639339264000000000"), 639339264000000000);
    EXPECT_EQ(ParseTicks("0"), 0);
    // Leading zeros are accepted and the number is still read as decimal.
    EXPECT_EQ(ParseTicks("007"), 7);
    EXPECT_EQ(ParseTicks(TicksToString(DateTime::kMaxTicks)), DateTime::kMaxTicks);
}

TEST(DateTime, TickParseRejectsAnythingButPlainDigits) {
    const char* rejected[] = {
        "",
        "-1",
        "+1",
        " 1",
        "1 ",
        "1x",
        "x1",
        "0x10",
        "1.5",
        "1e5",
        "3155378976000000000",  // one day past the last representable tick
        "9223372036854775808",  // beyond int64
        "99999999999999999999999",
    };
    for (const char* text : rejected) {
        // The quotes in the message make the empty text and stray spaces visible when a case
        // fails.
        EXPECT_FALSE(ParseTicks(text).has_value()) << "'" << text << "'";
    }
}

}  // namespace
}  // namespace engine
