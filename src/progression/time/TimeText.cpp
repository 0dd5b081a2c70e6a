/*
 * Turns text into dates and back without keeping any state. ParseReply cuts the first two
 * slash-separated pieces out of a reply and ParseIso checks a fixed layout; both then hand their
 * pieces to ParseDateAndTime, so range checking happens in one place. Underneath, ReadDate and
 * ReadTime eat a string view from the front with TakeNumber and TakeChar, which shorten the view
 * only when they succeed. Every parsing failure comes out as an empty optional, never as a
 * half-filled date.
 */
#include "progression/time/TimeText.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <vector>

namespace progression {

namespace {

std::string_view Trim(std::string_view text) {
    // The cast matters: std::isspace is undefined for a negative char, which a non-ASCII byte can
    // be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    return text;
}

// Whole decimal number of 1 to `maxDigits` digits at the front of text; consumed on success.
std::optional<int> TakeNumber(std::string_view& text, size_t maxDigits) {
    size_t digits = 0;
    int value = 0;
    // Callers pass at most 4 digits, so the value stays at or below 9999 and cannot overflow an
    // int.
    while (digits < text.size() && digits < maxDigits &&
           std::isdigit(static_cast<unsigned char>(text[digits])) != 0) {
        value = value * 10 + (text[digits] - '0');
        ++digits;
    }
    // A longer run of digits is refused rather than split: with maxDigits 4, "12345" gives none
    // instead of 1234 with a stray 5 left over.
    if (digits == 0 ||
        (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])) != 0)) {
        return std::nullopt;
    }
    text.remove_prefix(digits);
    return value;
}

// `allowed` is a set of alternatives, not a sequence. On a mismatch the text is untouched, so
// callers can use this to probe for an optional part.
bool TakeChar(std::string_view& text, std::string_view allowed) {
    if (!text.empty() && allowed.find(text.front()) != std::string_view::npos) {
        text.remove_prefix(1);
        return true;
    }
    return false;
}

// Year-month-day, or month-day-year when the first number is short and the last is long.
bool ReadDate(std::string_view text, engine::DateTime& into) {
    std::array<int, 3> parts{};
    std::array<size_t, 3> lengths{};
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0 && !TakeChar(text, "-.")) {
            return false;
        }
        // The length comes from how far the view shrank, because the number alone loses leading
        // zeros: "0026" counts as four digits.
        const size_t before = text.size();
        const std::optional<int> number = TakeNumber(text, 4);
        if (!number) {
            return false;
        }
        parts[i] = *number;
        lengths[i] = before - text.size();
    }
    if (!text.empty()) {
        return false;
    }
    // Digit counts pick the order: "2026-03-14" has lengths 4, 2, 2 and is year first, "3-14-2026"
    // has 1, 2, 4 and is month first. "26-03-14" has no four-digit year and is refused as
    // ambiguous. Month and day ranges are not checked here; ParseDateAndTime does that through
    // IsValid.
    if (lengths[0] == 4) {
        into.year = parts[0];
        into.month = parts[1];
        into.day = parts[2];
    } else if (lengths[2] == 4) {
        into.month = parts[0];
        into.day = parts[1];
        into.year = parts[2];
    } else {
        return false;
    }
    return true;
}

// H:MM[:SS[.fff]] with an optional AM or PM after it.
bool ReadTime(std::string_view text, engine::DateTime& into) {
    const std::optional<int> hour = TakeNumber(text, 2);
    if (!hour || !TakeChar(text, ":")) {
        return false;
    }
    const std::optional<int> minute = TakeNumber(text, 2);
    if (!minute) {
        return false;
    }
    int second = 0;
    int millisecond = 0;
    if (TakeChar(text, ":")) {
        const std::optional<int> whole = TakeNumber(text, 2);
        if (!whole) {
            return false;
        }
        second = *whole;
        if (TakeChar(text, ".,")) {
            int scale = 100;
            size_t digits = 0;
            while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) != 0) {
                // Digits weigh 100, 10, then 1, so ".5" is 500 ms and ".125" is 125 ms. From the
                // fourth digit on the scale is 0, which cuts the fraction to milliseconds without
                // rounding.
                millisecond += (text.front() - '0') * scale;
                scale /= 10;
                text.remove_prefix(1);
                ++digits;
            }
            if (digits == 0) {
                return false;
            }
        }
    }
    // Trimming again lets "9:05PM" and "9:05 PM" read alike. Anything left that is not AM or PM
    // fails below, even a "Z", which is why ParseIso strips it first.
    text = Trim(text);
    int hour24 = *hour;
    if (!text.empty()) {
        std::string marker;
        for (char c : text) {
            marker += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        if ((marker != "AM" && marker != "PM") || hour24 < 1 || hour24 > 12) {
            return false;
        }
        // The remainder turns 12 into 0 before the half day is added: 12 AM is 0, 12 PM is 12 and
        // 9 PM is 21.
        hour24 = (hour24 % 12) + (marker == "PM" ? 12 : 0);
    }
    // Checked before the first write, so a refused time leaves `into` as it was. A leap second
    // written as 60 is refused.
    if (hour24 > 23 || *minute > 59 || second > 59) {
        return false;
    }
    into.hour = hour24;
    into.minute = *minute;
    into.second = second;
    into.millisecond = millisecond;
    return true;
}

}  // namespace

std::optional<engine::DateTime> TimeText::ParseDateAndTime(std::string_view date, std::string_view time) {
    engine::DateTime parsed;
    if (!ReadDate(Trim(date), parsed) || !ReadTime(Trim(time), parsed) || !parsed.IsValid()) {
        return std::nullopt;
    }
    return parsed;
}

std::optional<engine::DateTime> TimeText::ParseReply(std::string_view reply) {
    if (reply.size() > kReplyLimitBytes) {
        return std::nullopt;
    }
    const size_t first = reply.find('/');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = reply.substr(first + 1);
    // Without a second slash, find returns npos and substr keeps the whole remainder, so
    // "2026-03-14/09:26:53" works with or without more pieces behind it.
    rest = rest.substr(0, rest.find('/'));
    return ParseDateAndTime(reply.substr(0, first), rest);
}

std::string TimeText::FormatIso(const engine::DateTime& time) {
    std::array<char, 40> buffer{};
    // The "Z" is literal and nothing is converted, so the caller must pass a UTC time. Four-digit
    // years give 24 characters, well inside the buffer.
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", time.year, time.month,
                  time.day, time.hour, time.minute, time.second, time.millisecond);
    return buffer.data();
}

std::optional<engine::DateTime> TimeText::ParseIso(std::string_view text) {
    // Only the fixed shape: four-digit year, two-digit fields, "T" between date and time.
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    std::string_view tail = text.substr(19);
    if (!tail.empty() && tail.back() == 'Z') {
        tail.remove_suffix(1);
    }
    std::string_view seconds = text.substr(11, 8);
    if (!tail.empty()) {
        if (tail.front() != '.' || tail.size() < 2) {
            return std::nullopt;
        }
        for (char c : tail.substr(1)) {
            if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
                return std::nullopt;
            }
        }
        // The tail no longer holds the "Z", so this takes the time plus its fraction: "09:26:53"
        // with ".125" is 8 + 4 characters.
        seconds = text.substr(11, 8 + tail.size());
    }
    std::string_view date = text.substr(0, 10);
    // ParseDateAndTime trims spaces and would let " 9:26:53" through; this check keeps the stored
    // format strict.
    if (date.find_first_not_of("0123456789-") != std::string_view::npos ||
        text.substr(11, 8).find_first_not_of("0123456789:") != std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view year = date.substr(0, 4);
    std::optional<int> fourDigits = TakeNumber(year, 4);
    if (!fourDigits || date.substr(5, 2).size() != 2 || date.substr(8, 2).size() != 2) {
        return std::nullopt;
    }
    return ParseDateAndTime(date, seconds);
}

}  // namespace progression
