#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace progression {

// The texts the network clock reads and writes. The endpoint's reply is outside input: its first
// two "/"-separated pieces are a date and a time, read leniently; the visit time kept in the
// settings is one fixed text that does not depend on the device's culture.
class TimeText {
public:
    // A reply is a few dozen characters; anything longer than this is not a time.
    static constexpr size_t kReplyLimitBytes = 4096;

    // "2026-03-14/09:26:53/..." and its like: a year-month-day date (or month/day/year spelt
    // with "-" or "."), then a 12- or 24-hour time with optional seconds and fraction. None when
    // the reply has no second piece or either piece does not read as a real date and time.
    static std::optional<engine::DateTime> ParseReply(std::string_view reply);
    // "2026-03-14 09:26:53" and its like: a date, a space or "T", a time.
    static std::optional<engine::DateTime> ParseDateAndTime(std::string_view date, std::string_view time);

    // ISO 8601 in UTC with milliseconds: "2026-03-14T09:26:53.125Z".
    static std::string FormatIso(const engine::DateTime& time);
    // The text FormatIso writes (the fraction and the "Z" may be missing); none for anything else.
    static std::optional<engine::DateTime> ParseIso(std::string_view text);
};

}  // namespace progression
