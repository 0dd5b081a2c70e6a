#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/render/Color.h"

namespace engine::testing {
namespace {

struct HexCase {
    const char* text;
    std::optional<Color> expected;
};

TEST(ColorFromHex, ReadsSixAndEightDigitsAndRefusesTheRest) {
    const HexCase cases[] = {
        {"#FF0000", Color::FromBytes(255, 0, 0)},
        {"#00ff7f", Color::FromBytes(0, 255, 127)},
        {"#ffffffff", Color::FromBytes(255, 255, 255, 255)},
        {"#10203040", Color::FromBytes(16, 32, 48, 64)},
        {"FF0000", std::nullopt},    // no hash
        {"#FF00", std::nullopt},     // too short
        {"#FF00000", std::nullopt},  // seven digits
        {"#GG0000", std::nullopt},   // not hex
        {"#ff0000 ", std::nullopt},  // trailing blank
        {"", std::nullopt},
    };
    for (const HexCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Color::FromHex(c.text), c.expected);
    }
}

TEST(ColorBytes, RoundAndClampBackToBytes) {
    const Color color = Color::FromBytes(251, 0, 112, 80);
    EXPECT_EQ(color.RedByte(), 251);
    EXPECT_EQ(color.BlueByte(), 112);
    EXPECT_EQ(color.AlphaByte(), 80);
    const Color wild{1.5f, -0.2f, std::nanf(""), 0.5f};
    EXPECT_FALSE(wild.IsValid());
    EXPECT_EQ(wild.Clamped(), (Color{1.0f, 0.0f, 0.0f, 0.5f}));
}

}  // namespace
}  // namespace engine::testing
