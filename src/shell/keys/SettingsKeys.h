#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/SettingEntry.h"

namespace shell {

// One declared settings key, or a family of keys. A pattern may hold placeholders:
//   {seat}   Red, Blue, Green or Yellow        ("Color{seat}" is "ColorRed" ...)
//   {player} PlayerRed ... PlayerYellow         ("CupCount{player}")
//   {A-B}    a decimal number from A to B       ("Achive{1-42}")
//   {n}      any decimal number
struct SettingsKey {
    std::string_view pattern;
    engine::SettingType type;
    // Progress that the backup file keeps (and restores at start-up).
    bool backedUp = false;
};

// Every key the game reads or writes, declared once with its type.
std::span<const SettingsKey> AllSettingsKeys();

// True when the key matches a declared pattern of that type.
bool IsDeclaredKey(std::string_view key, engine::SettingType type);

// The placeholder matcher, for tests.
bool MatchesPattern(std::string_view pattern, std::string_view key);

// Every key a pattern stands for, in order ({seat} and {player} in seat order, ranges upward);
// empty for a pattern with an open {n}.
std::vector<std::string> ExpandPattern(std::string_view pattern);

// The backed-up keys of one type, expanded, in table order.
std::vector<std::string> BackedUpKeys(engine::SettingType type);

}  // namespace shell
