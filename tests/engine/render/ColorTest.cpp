/*
 * Checks how colours are read from hex text, turned back into bytes, and tested and clamped to the
 * range 0 to 1. Most checks run over tables of cases, with a trace that names the failing entry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/render/Color.h"

namespace engine::testing {
namespace {

// An empty expected value means the text must be refused.
struct HexCase {
    const char* text;
    std::optional<Color> expected;
};

TEST(ColorFromHex, ReadsSixAndEightDigitsAndRefusesTheRest) {
    // Digits may be upper or lower case, and the fourth pair is alpha: 10, 20, 30 and 40 in hex
    // give 16, 32, 48 and 64.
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
    // Channels are held as floats, so 251 becomes about 0.984 and must come back as exactly 251.
    const Color color = Color::FromBytes(251, 0, 112, 80);
    EXPECT_EQ(color.RedByte(), 251);
    EXPECT_EQ(color.BlueByte(), 112);
    EXPECT_EQ(color.AlphaByte(), 80);
    const Color wild{1.5f, -0.2f, std::nanf(""), 0.5f};
    EXPECT_FALSE(wild.IsValid());
    EXPECT_EQ(wild.Clamped(), (Color{1.0f, 0.0f, 0.0f, 0.5f}));
}

// Each channel alone decides: the ends of 0-1 are in, anything past them or not a number is out
// and clamped (a non-number to 0), and a valid colour clamps to itself.
TEST(ColorBytes, EveryChannelIsCheckedAndClampedOnItsOwn) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        bool valid;
        float clamped;
    };
    // Infinity clamps to 0 and not to 1, since it is treated like a non-number. 1.0000001f is the
    // next float above 1, so even the smallest excess is invalid.
    const Case cases[] = {{0.0f, true, 0.0f},    {1.0f, true, 1.0f},          {0.25f, true, 0.25f},
                          {-1e-7f, false, 0.0f}, {1.0000001f, false, 1.0f},   {inf, false, 0.0f},
                          {-inf, false, 0.0f},   {std::nanf(""), false, 0.0f}};
    for (int channel = 0; channel < 4; ++channel) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "channel " << channel << " value " << c.value);
            // The other channels stay at a valid 0.5, so the outcome depends on the channel under
            // test.
            Color color{0.5f, 0.5f, 0.5f, 0.5f};
            Color expected = color;
            // These pointers let the loop index select the same channel in the input and in the
            // expected colour.
            float* channels[] = {&color.r, &color.g, &color.b, &color.a};
            float* wanted[] = {&expected.r, &expected.g, &expected.b, &expected.a};
            *channels[channel] = c.value;
            *wanted[channel] = c.clamped;
            EXPECT_EQ(color.IsValid(), c.valid);
            EXPECT_EQ(color.Clamped(), expected);
        }
    }
}

}  // namespace
}  // namespace engine::testing
