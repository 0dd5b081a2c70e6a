#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A calendar date and time of day (local time, millisecond resolution). Ticks count 100 ns units since
// 0001-01-01 00:00:00 in the proleptic Gregorian calendar, the tick counts other tools store.
struct DateTime {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1'000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
    // The last tick of 9999-12-31.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    int year = 1;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    // Asserts that the fields form a real date (years 1-9999).
    int64_t Ticks() const;
    // Asserts 0 <= ticks <= kMaxTicks; ticks below a millisecond are dropped.
    static DateTime FromTicks(int64_t ticks);
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const;
    bool IsValid() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Fields run from the largest unit down, so member order is time order.
    auto operator<=>(const DateTime&) const = default;
};

std::string TicksToString(int64_t ticks);
// Plain decimal digits only: no sign, no spaces, nothing beyond kMaxTicks.
std::optional<int64_t> ParseTicks(std::string_view text);

}  // namespace engine
