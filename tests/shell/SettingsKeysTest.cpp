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
    EXPECT_TRUE(ExpandPattern("Open{n}").empty()) << "an open number has no list";
}

TEST(SettingsKeys, ADeclaredKeyMustAlsoHaveItsType) {
    EXPECT_TRUE(IsDeclaredKey("PlayerNumers", engine::SettingType::Int));
    EXPECT_FALSE(IsDeclaredKey("PlayerNumers", engine::SettingType::String));
    EXPECT_FALSE(IsDeclaredKey("PlayerNumbers", engine::SettingType::Int));
}

TEST(SettingsKeys, EveryKeyIsDeclaredOnce) {
    const auto keys = AllSettingsKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        for (size_t j = i + 1; j < keys.size(); ++j) {
            EXPECT_NE(keys[i].pattern, keys[j].pattern);
        }
    }
}

}  // namespace
}  // namespace shell
