/*
 * Exercises the little pattern language for settings keys and the list of declared keys built on
 * it. The first tests pin single patterns against hand-written keys, first for matching and then
 * for expansion. The later ones walk AllSettingsKeys() and compare IsDeclaredKey with a plain scan
 * of the patterns, so their verdict leans on MatchesPattern and ExpandPattern, which the earlier
 * tests cover. No scene or store is involved.
 */
#include <gtest/gtest.h>

#include "shell/keys/SettingsKeys.h"

namespace shell {
namespace {

TEST(SettingsKeys, PatternsMatchTheirFamiliesOnly) {
    struct Case {
        std::string_view pattern;
        std::string_view key;
        bool matches;
    };
    // A pattern has to cover the whole key, so a missing or extra character at the end is a
    // mismatch. {n} needs at least one digit and nothing but digits, while {1-42} also refuses
    // numbers outside its range and a leading zero: "Achive07" fails although 7 is in range.
    const Case cases[] = {
        {"Coins", "Coins", true},
        {"Coins", "Coin", false},
        {"Coins", "Coinss", false},
        {"Color{seat}", "ColorRed", true},
        {"Color{seat}", "ColorYellow", true},
        {"Color{seat}", "ColorPurple", false},
        {"{seat}NewCount", "GreenNewCount", true},
        {"{seat}NewCount", "NewCount", false},
        {"Achive{n}", "Achive42", true},
        {"Achive{n}", "Achive", false},
        {"Achive{n}", "Achive4x", false},
        {"CupCount{player}", "CupCountPlayerBlue", true},
        {"CupCount{player}", "CupCountBlue", false},
        {"BoardBonus{n}Bonus{seat}", "BoardBonus3BonusBlue", true},
        {"BoardBonus{n}Bonus{seat}", "BoardBonusBonusBlue", false},
        {"Achive{1-42}", "Achive1", true},
        {"Achive{1-42}", "Achive42", true},
        {"Achive{1-42}", "Achive43", false},
        {"Achive{1-42}", "Achive0", false},
        {"Achive{1-42}", "Achive07", false},
        {"BoardHazard{1-7}{seat}Trap", "BoardHazard7YellowTrap", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchesPattern(c.pattern, c.key), c.matches) << c.pattern << " vs " << c.key;
    }
}

TEST(SettingsKeys, ClosedPatternsExpandInSeatAndNumberOrder) {
    EXPECT_EQ(ExpandPattern("Color{seat}"),
              (std::vector<std::string>{"ColorRed", "ColorBlue", "ColorGreen", "ColorYellow"}));
    EXPECT_EQ(ExpandPattern("Level{2-4}name"),
              (std::vector<std::string>{"Level2name", "Level3name", "Level4name"}));
    EXPECT_EQ(ExpandPattern("Health{player}").front(), "HealthPlayerRed");
    EXPECT_EQ(ExpandPattern("Coins"), (std::vector<std::string>{"Coins"}));
    // The empty list is how callers tell an open number from a closed pattern; the lookup test
    // below branches on it.
    EXPECT_TRUE(ExpandPattern("Open{n}").empty()) << "an open number has no list";
}

TEST(SettingsKeys, ADeclaredKeyMustAlsoHaveItsType) {
    EXPECT_TRUE(IsDeclaredKey("PlayerNumers", engine::SettingType::Int));
    EXPECT_FALSE(IsDeclaredKey("PlayerNumers", engine::SettingType::String));
    // The declared spelling is "PlayerNumers". The tidier spelling is a different key, so
    // correcting it in one place would lose the stored value.
    EXPECT_FALSE(IsDeclaredKey("PlayerNumbers", engine::SettingType::Int));
}

// The quick lookup must answer exactly as matching every declared pattern would, for the keys
// themselves and for near misses around them.
TEST(SettingsKeys, DeclaredLookupAgreesWithThePatterns) {
    // The slow reference answer: a key counts only if one and the same entry fits both its type
    // and its pattern.
    auto byPatterns = [](std::string_view key, engine::SettingType type) {
        for (const SettingsKey& declared : AllSettingsKeys()) {
            if (declared.type == type && MatchesPattern(declared.pattern, key)) {
                return true;
            }
        }
        return false;
    };
    std::vector<std::string> probes = {"", "Achive7", "Achive07", "Achive100000", "BoardBonus12BonusRed"};
    for (const SettingsKey& declared : AllSettingsKeys()) {
        std::vector<std::string> keys = ExpandPattern(declared.pattern);
        if (keys.empty()) {
            // An open number: one instance of it stands for all.
            std::string key(declared.pattern);
            // The 3 erased characters are the length of "{n}", and a digit takes their place:
            // "Open{n}" becomes "Open3".
            if (const size_t at = key.find("{n}"); at != std::string::npos) {
                key.erase(at, 3);
                key.insert(key.begin() + static_cast<std::ptrdiff_t>(at), '3');
            }
            keys.push_back(key);
        }
        for (const std::string& key : keys) {
            const std::string_view whole = key;
            // Each key yields itself and three near misses. "Coins" gives "Coins", "Coinsx",
            // "Coin" and "0Coins".
            for (auto [head, tail] :
                 {std::pair{whole, std::string_view()}, std::pair{whole, std::string_view("x")},
                  std::pair{whole.substr(0, whole.size() - 1), std::string_view()},
                  std::pair{std::string_view("0"), whole}}) {
                std::string probe;
                probe.append(head).append(tail);
                probes.push_back(std::move(probe));
            }
        }
    }
    for (const std::string& key : probes) {
        for (engine::SettingType type :
             {engine::SettingType::Int, engine::SettingType::Float, engine::SettingType::String}) {
            // Each probe is asked under all three types, so a right key with a wrong type is
            // compared too.
            EXPECT_EQ(IsDeclaredKey(key, type), byPatterns(key, type))
                << key << " as type " << static_cast<int>(type);
        }
    }
}

TEST(SettingsKeys, EveryKeyIsDeclaredOnce) {
    const auto keys = AllSettingsKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        for (size_t j = i + 1; j < keys.size(); ++j) {
            // Only the pattern text is compared, so the same pattern declared under two types
            // fails as well.
            EXPECT_NE(keys[i].pattern, keys[j].pattern);
        }
    }
}

}  // namespace
}  // namespace shell
