/*
 * Converts between calendar fields and 100 ns tick counts through a day number that is 0 on
 * 0001-01-01. Ticks and FromTicks handle the time of day with plain multiplication and division
 * and leave the calendar to a pair of inverse helpers. Both directions assert their input range,
 * which keeps those helpers on non-negative numbers, where integer division rounds down as they
 * need.
 */
#include "engine/platform/DateTime.h"

#include <charconv>

#include "engine/platform/Assert.h"

namespace engine {

namespace {

// Days from 0001-01-01 to the given date, after Howard Hinnant's days_from_civil.
int64_t DaysFromCivil(int year, int month, int day) {
    // The year is counted from March, so a leap day falls at its very end and no month offset
    // depends on leap years.
    const int64_t y = year - (month <= 2 ? 1 : 0);
    const int64_t era = y / 400;
    const int64_t yearOfEra = y - era * 400;
    const int64_t shiftedMonth = month > 2 ? month - 3 : month + 9;
    // (153 * m + 2) / 5 is the number of days before month m, with March as 0: April gives 31, May
    // gives 61.
    const int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // The algorithm counts from 0000-03-01; 0001-01-01 is day 306 of that count.
    return era * 146097 + dayOfEra - 306;
}

void CivilFromDays(int64_t days, DateTime& out) {
    const int64_t z = days + 306;
    const int64_t era = z / 146097;
    const int64_t dayOfEra = z - era * 146097;
    // The corrections take out leap days before dividing by 365. Day 1460 is the leap day that
    // closes year 3: 1460 - 1 = 1459 gives 3, where 1460 / 365 would give 4.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    out.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    out.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2 ? 1 : 0));
}

}  // namespace

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    ENGINE_ASSERT(month >= 1 && month <= 12, "month out of range");
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValid() const {
    // The month is tested before DaysInMonth is reached, because that call asserts on a month
    // outside 1-12.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

int64_t DateTime::Ticks() const {
    ENGINE_ASSERT(IsValid(), "DateTime fields do not form a date in years 1-9999");
    return DaysFromCivil(year, month, day) * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
           second * kTicksPerSecond + millisecond * kTicksPerMillisecond;
}

DateTime DateTime::FromTicks(int64_t ticks) {
    ENGINE_ASSERT(ticks >= 0 && ticks <= kMaxTicks, "tick count outside years 1-9999");
    DateTime result;
    CivilFromDays(ticks / kTicksPerDay, result);
    int64_t rest = ticks % kTicksPerDay;
    result.hour = static_cast<int>(rest / kTicksPerHour);
    rest %= kTicksPerHour;
    result.minute = static_cast<int>(rest / kTicksPerMinute);
    rest %= kTicksPerMinute;
    result.second = static_cast<int>(rest / kTicksPerSecond);
    rest %= kTicksPerSecond;
    result.millisecond = static_cast<int>(rest / kTicksPerMillisecond);
    return result;
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((Ticks() / kTicksPerDay + 1) % 7);
}

std::string TicksToString(int64_t ticks) {
    return std::to_string(ticks);
}

std::optional<int64_t> ParseTicks(std::string_view text) {
    // from_chars would accept a leading minus, so the first character must be a digit.
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value too big for int64_t sets error, and trailing text leaves end short of the input.
    // Leading zeros pass: "007" gives 7.
    if (error != std::errc() || end != text.data() + text.size() || value > DateTime::kMaxTicks) {
        return std::nullopt;
    }
    return value;
}

}  // namespace engine
