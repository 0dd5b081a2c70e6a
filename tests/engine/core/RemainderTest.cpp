#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Remainder.h"

namespace engine {
namespace {

// Its answers are fmod's to the bit, so seeded rounds replay the same: inside the period, on its
// edges, just past them, far beyond, signed zeros and what is not a number.
TEST(Remainders, MatchFmodBitForBit) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float periods[] = {360.0f, 6.2831855f, 0.5f, 1.0f / 3.0f};
    for (const float period : periods) {
        const float values[] = {0.0f,
                                -0.0f,
                                1e-30f,
                                -1e-30f,
                                0.25f * period,
                                -0.75f * period,
                                period,
                                -period,
                                std::nextafter(period, 0.0f),
                                -std::nextafter(period, 0.0f),
                                std::nextafter(period, inf),
                                -std::nextafter(period, inf),
                                2.5f * period,
                                -7.25f * period,
                                1e9f,
                                -1e9f,
                                inf,
                                -inf,
                                nan};
        for (const float value : values) {
            SCOPED_TRACE(::testing::Message() << value << " over " << period);
            EXPECT_EQ(std::bit_cast<uint32_t>(Remainder(value, period)),
                      std::bit_cast<uint32_t>(std::fmod(value, period)));
        }
    }
}

}  // namespace
}  // namespace engine
