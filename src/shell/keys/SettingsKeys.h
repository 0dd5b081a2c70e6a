#pragma once

#include <span>
#include <string_view>

#include "engine/platform/SettingEntry.h"

namespace shell {

// One declared settings key, or a family of keys. A pattern may hold placeholders:
//   {seat}   Red, Blue, Green or Yellow        ("Color{seat}" is "ColorRed" ...)
//   {player} PlayerRed ... PlayerYellow         ("CupCount{player}")
//   {n}      a decimal number                   ("Achive{n}")
struct SettingsKey {
    std::string_view pattern;
    engine::SettingType type;
};

// Every key the game reads or writes, declared once with its type.
std::span<const SettingsKey> AllSettingsKeys();

// True when the key matches a declared pattern of that type.
bool IsDeclaredKey(std::string_view key, engine::SettingType type);

// The placeholder matcher, for tests.
bool MatchesPattern(std::string_view pattern, std::string_view key);

}  // namespace shell
