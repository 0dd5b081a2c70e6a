#include "shell/keys/SettingsKeys.h"

#include <array>
#include <cctype>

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

bool MatchFrom(std::string_view pattern, std::string_view key);

// Tries each word the placeholder stands for, then the rest of the pattern.
bool MatchWords(std::string_view prefix, std::string_view rest, std::string_view key) {
    for (std::string_view seat : kSeats) {
        const size_t length = prefix.size() + seat.size();
        if (key.size() >= length && key.substr(0, prefix.size()) == prefix &&
            key.substr(prefix.size(), seat.size()) == seat && MatchFrom(rest, key.substr(length))) {
            return true;
        }
    }
    return false;
}

bool MatchFrom(std::string_view pattern, std::string_view key) {
    if (pattern.empty()) {
        return key.empty();
    }
    if (pattern.substr(0, 6) == "{seat}") {
        return MatchWords("", pattern.substr(6), key);
    }
    if (pattern.substr(0, 8) == "{player}") {
        return MatchWords("Player", pattern.substr(8), key);
    }
    if (pattern.substr(0, 3) == "{n}") {
        size_t digits = 0;
        while (digits < key.size() && std::isdigit(static_cast<unsigned char>(key[digits])) != 0) {
            ++digits;
        }
        // Any split of the digits, so "{n}{n}" style patterns stay possible.
        for (size_t used = digits; used >= 1; --used) {
            if (MatchFrom(pattern.substr(3), key.substr(used))) {
                return true;
            }
        }
        return false;
    }
    return !key.empty() && key[0] == pattern[0] && MatchFrom(pattern.substr(1), key.substr(1));
}

}  // namespace

std::span<const SettingsKey> AllSettingsKeys() {
    return kKeys;
}

bool MatchesPattern(std::string_view pattern, std::string_view key) {
    return MatchFrom(pattern, key);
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
