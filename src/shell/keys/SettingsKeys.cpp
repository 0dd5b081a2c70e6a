#include "shell/keys/SettingsKeys.h"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>

namespace shell {

namespace {

using engine::SettingType;

// Grouped by the part of the game that owns the key.
constexpr std::array kKeys = {
    // Mode, seats and bots chosen in the menu.
    SettingsKey{"PlayerNumers", SettingType::Int},
    SettingsKey{"NeedBot", SettingType::Int},
    SettingsKey{"IsCups", SettingType::Int},
};

constexpr std::array<std::string_view, 4> kSeats = {"Red", "Blue", "Green", "Yellow"};

// A placeholder at the start of a pattern: its length and, for a range, its bounds.
struct Placeholder {
    enum class Kind { Seat, Player, Number, Range } kind;
    size_t length;
    long low = 0;
    long high = 0;
};

std::optional<Placeholder> ReadPlaceholder(std::string_view pattern) {
    if (pattern.empty() || pattern[0] != '{') {
        return std::nullopt;
    }
    const size_t close = pattern.find('}');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view inside = pattern.substr(1, close - 1);
    if (inside == "seat") {
        return Placeholder{Placeholder::Kind::Seat, close + 1};
    }
    if (inside == "player") {
        return Placeholder{Placeholder::Kind::Player, close + 1};
    }
    if (inside == "n") {
        return Placeholder{Placeholder::Kind::Number, close + 1};
    }
    const size_t dash = inside.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    Placeholder range{Placeholder::Kind::Range, close + 1};
    const std::string_view low = inside.substr(0, dash);
    const std::string_view high = inside.substr(dash + 1);
    if (std::from_chars(low.data(), low.data() + low.size(), range.low).ec != std::errc() ||
        std::from_chars(high.data(), high.data() + high.size(), range.high).ec != std::errc()) {
        return std::nullopt;
    }
    return range;
}

bool MatchFrom(std::string_view pattern, std::string_view key) {
    if (pattern.empty()) {
        return key.empty();
    }
    if (std::optional<Placeholder> placeholder = ReadPlaceholder(pattern)) {
        const std::string_view rest = pattern.substr(placeholder->length);
        switch (placeholder->kind) {
            case Placeholder::Kind::Seat:
            case Placeholder::Kind::Player: {
                const std::string_view prefix =
                    placeholder->kind == Placeholder::Kind::Player ? "Player" : "";
                for (std::string_view seat : kSeats) {
                    const size_t length = prefix.size() + seat.size();
                    if (key.size() >= length && key.substr(0, prefix.size()) == prefix &&
                        key.substr(prefix.size(), seat.size()) == seat &&
                        MatchFrom(rest, key.substr(length))) {
                        return true;
                    }
                }
                return false;
            }
            case Placeholder::Kind::Number:
            case Placeholder::Kind::Range: {
                size_t digits = 0;
                while (digits < key.size() && std::isdigit(static_cast<unsigned char>(key[digits])) != 0) {
                    ++digits;
                }
                for (size_t used = digits; used >= 1; --used) {
                    long value = 0;
                    const std::string_view number = key.substr(0, used);
                    // A stored number is written without leading zeros.
                    if (used > 1 && number[0] == '0') {
                        continue;
                    }
                    if (std::from_chars(number.data(), number.data() + used, value).ec != std::errc()) {
                        continue;
                    }
                    const bool inRange = placeholder->kind == Placeholder::Kind::Number ||
                                         (value >= placeholder->low && value <= placeholder->high);
                    if (inRange && MatchFrom(rest, key.substr(used))) {
                        return true;
                    }
                }
                return false;
            }
        }
    }
    return !key.empty() && key[0] == pattern[0] && MatchFrom(pattern.substr(1), key.substr(1));
}

void ExpandFrom(std::string_view pattern, const std::string& prefix, std::vector<std::string>& out,
                bool& open) {
    const size_t brace = pattern.find('{');
    if (brace == std::string_view::npos) {
        out.push_back(prefix + std::string(pattern));
        return;
    }
    const std::string head = prefix + std::string(pattern.substr(0, brace));
    std::optional<Placeholder> placeholder = ReadPlaceholder(pattern.substr(brace));
    if (!placeholder || placeholder->kind == Placeholder::Kind::Number) {
        open = true;
        return;
    }
    const std::string_view rest = pattern.substr(brace + placeholder->length);
    switch (placeholder->kind) {
        case Placeholder::Kind::Seat:
        case Placeholder::Kind::Player:
            for (std::string_view seat : kSeats) {
                const std::string word =
                    (placeholder->kind == Placeholder::Kind::Player ? "Player" : "") + std::string(seat);
                ExpandFrom(rest, head + word, out, open);
            }
            break;
        case Placeholder::Kind::Range:
            for (long value = placeholder->low; value <= placeholder->high; ++value) {
                ExpandFrom(rest, head + std::to_string(value), out, open);
            }
            break;
        case Placeholder::Kind::Number:
            break;
    }
}

}  // namespace

std::span<const SettingsKey> AllSettingsKeys() {
    return kKeys;
}

bool MatchesPattern(std::string_view pattern, std::string_view key) {
    return MatchFrom(pattern, key);
}

std::vector<std::string> ExpandPattern(std::string_view pattern) {
    std::vector<std::string> keys;
    bool open = false;
    ExpandFrom(pattern, "", keys, open);
    if (open) {
        keys.clear();
    }
    return keys;
}

std::vector<std::string> BackedUpKeys(engine::SettingType type) {
    std::vector<std::string> keys;
    for (const SettingsKey& declared : kKeys) {
        if (declared.backedUp && declared.type == type) {
            for (std::string& key : ExpandPattern(declared.pattern)) {
                keys.push_back(std::move(key));
            }
        }
    }
    return keys;
}

bool IsDeclaredKey(std::string_view key, engine::SettingType type) {
    for (const SettingsKey& declared : kKeys) {
        if (declared.type == type && MatchesPattern(declared.pattern, key)) {
            return true;
        }
    }
    return false;
}

}  // namespace shell
