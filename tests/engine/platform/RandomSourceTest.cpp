/*
 * Exercises a seeded random source through the numbers it hands out: integer and real ranges,
 * points in the unit ball, scripted values and seed parsing. Spread and coverage are judged by
 * drawing thousands of values and counting. Where the question is how many draws a call uses up,
 * two instances with the same seed run side by side and must agree on their next value. The seeds
 * are constants, so a statistical check gives the same result on each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/platform/RandomSource.h"

namespace engine {
namespace {

TEST(RandomSource, IntRangesStayInsideAndReachEveryValue) {
    struct Bounds {
        int a;
        int b;
    };
    const Bounds cases[] = {{0, 2}, {3, 7}, {-5, -2}, {-3, 3}, {INT_MAX - 3, INT_MAX}};
    RandomSource random(7);
    for (const Bounds& c : cases) {
        // The upper bound is excluded, so b - a slots are enough: {3, 7} has four, for 3, 4, 5 and
        // 6.
        std::vector<int> seen(static_cast<size_t>(c.b - c.a), 0);
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.a, c.b);
            ASSERT_GE(value, c.a);
            ASSERT_LT(value, c.b);
            ++seen[static_cast<size_t>(value - c.a)];
        }
        // The widest case, {-3, 3}, has six values, so 2000 draws give each about 333 hits and a
        // zero means an unreachable value.
        for (int count : seen) {
            EXPECT_GT(count, 0) << c.a << ".." << c.b;
        }
    }
    // The width of this range, 2^32 - 1, does not fit in an int, so a subtraction done in int
    // would overflow. Only the upper bound needs a check, since no int lies below INT_MIN.
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
    }
}

TEST(RandomSource, IntRangeIsEvenlySpread) {
    RandomSource random(99);
    std::vector<int> counts(10, 0);
    for (int i = 0; i < 100000; ++i) {
        ++counts[static_cast<size_t>(random.Range(0, 10))];
    }
    // The standard deviation of one count is about 95, from sqrt(100000 * 0.1 * 0.9), so 500
    // leaves over five of them.
    for (int count : counts) {
        EXPECT_NEAR(count, 10000, 500);
    }
}

TEST(RandomSource, DegenerateIntRangeReturnsItsStartAndStillDraws) {
    RandomSource random(5);
    RandomSource reference(5);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(9, 2), 9);
    // Two ordinary draws stand against the two degenerate ones above. If an empty or reversed
    // range skipped its draw, the final comparison would be out of step.
    reference.Range(0, 100);
    reference.Range(0, 100);
    EXPECT_EQ(random.Range(0, 1000000), reference.Range(0, 1000000));
}

TEST(RandomSource, RealRangesAreInclusiveInEitherOrder) {
    RandomSource random(11);
    // Both start beyond the opposite end of the range, so the first draw replaces them.
    float low = 10.0f;
    float high = -10.0f;
    for (int i = 0; i < 20000; ++i) {
        const float value = random.Range(2.0f, -1.0f);
        ASSERT_GE(value, -1.0f);
        ASSERT_LE(value, 2.0f);
        low = std::min(low, value);
        high = std::max(high, value);
        const float unit = random.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    // Each edge band is 0.01 wide out of 3, so about 67 of the 20000 draws should land in it.
    EXPECT_LT(low, -0.99f);
    EXPECT_GT(high, 1.99f);
    EXPECT_EQ(random.Range(3.5f, 3.5f), 3.5f);
    // FLT_MAX minus -FLT_MAX is infinite in float, so the span needs wider arithmetic to give a
    // finite result.
    const float widest = random.Range(-FLT_MAX, FLT_MAX);
    EXPECT_TRUE(std::isfinite(widest));
}

TEST(RandomSource, RealRangeRefusesNonFiniteBounds) {
    RandomSource random(1);
    EXPECT_THROW(random.Range(0.0f, NAN), std::logic_error);
    EXPECT_THROW(random.Range(-INFINITY, 1.0f), std::logic_error);
}

TEST(RandomSource, InsideUnitSphereFillsTheBallEvenly) {
    RandomSource random(3);
    const int draws = 20000;
    int outerShell = 0;
    glm::vec3 sum(0.0f);
    for (int i = 0; i < draws; ++i) {
        const glm::vec3 p = random.InsideUnitSphere();
        const float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        ASSERT_LE(length, 1.0f);
        outerShell += length > 0.9f ? 1 : 0;
        sum += p;
    }
    // The shell beyond radius 0.9 holds 1 - 0.9^3 = 27.1% of the volume.
    EXPECT_NEAR(static_cast<double>(outerShell) / draws, 0.271, 0.015);
    // An even ball averages to its centre. One coordinate's mean has a standard deviation near
    // 0.003 here, so 0.02 catches a lopsided spread and not chance.
    EXPECT_NEAR(sum.x / draws, 0.0, 0.02);
    EXPECT_NEAR(sum.y / draws, 0.0, 0.02);
    EXPECT_NEAR(sum.z / draws, 0.0, 0.02);
}

TEST(RandomSource, ASeedGivesTheSameNumbersEverywhere) {
    // Fixed by the generator's definition; a change here breaks every recorded seed.
    RandomSource random(1);
    std::vector<int> values;
    for (int i = 0; i < 8; ++i) {
        values.push_back(random.Range(0, 1000));
    }
    EXPECT_EQ(values, (std::vector<int>{557, 522, 900, 383, 371, 162, 286, 429}));
    EXPECT_EQ(random.Seed(), 1u);
}

TEST(RandomSource, SameSeedSameSequenceOtherSeedOtherSequence) {
    auto draw = [](uint64_t seed) {
        RandomSource random(seed);
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(static_cast<float>(random.Range(0, 1 << 30)));
            values.push_back(random.Range(-5.0f, 5.0f));
            values.push_back(random.InsideUnitSphere().y);
        }
        return values;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
    EXPECT_NE(draw(0), draw(1));
}

TEST(RandomSource, ScriptedValuesComeFirstThenTheGeneratorResumes) {
    RandomSource random(8);
    RandomSource reference(8);
    // One value is used per call, as a fraction of the range: 0.5 of 0..10 gives 5, and 0.999 of
    // -10..-8 gives -10 + floor(1.998) = -9. Reversed real bounds are ordered first, so 0.25 of
    // (4, 2) is 2 + 0.5 = 2.5. Even Range(7, 7) takes one.
    random.Script({0.0, 0.5, 1.0, 0.999, 0.25, 1.0, 0.0});
    EXPECT_EQ(random.Range(0, 10), 0);
    EXPECT_EQ(random.Range(0, 10), 5);
    EXPECT_EQ(random.Range(0, 10), 9);  // u = 1 is clamped to the top
    EXPECT_EQ(random.Range(-10, -8), -9);
    EXPECT_FLOAT_EQ(random.Range(4.0f, 2.0f), 2.5f);
    EXPECT_EQ(random.Value(), 1.0f);
    EXPECT_EQ(random.Range(7, 7), 7);
    EXPECT_EQ(random.ScriptedLeft(), 0u);
    // The reference has drawn nothing yet, so equality shows that scripted calls leave the
    // generator where it was.
    EXPECT_EQ(random.Range(0, 1000000), reference.Range(0, 1000000));
}

TEST(RandomSource, ScriptedSphereTakesThreeValuesPerAttempt) {
    RandomSource random(8);
    // Each value u becomes the coordinate 2u - 1. The first three give (1, 1, 1), which lies
    // outside the ball and is rejected; the next three give (0, 0.5, 0).
    random.Script({1.0, 1.0, 1.0, 0.5, 0.75, 0.5});
    const glm::vec3 p = random.InsideUnitSphere();
    EXPECT_EQ(p, glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(random.ScriptedLeft(), 0u);
}

TEST(RandomSource, ScriptReplacesWhatRemainsAndChecksItsValues) {
    RandomSource random(8);
    random.Script({0.1, 0.2, 0.3});
    random.Script({0.9});
    EXPECT_EQ(random.ScriptedLeft(), 1u);
    // A leftover 0.1 from the first script would have given 1 here.
    EXPECT_EQ(random.Range(0, 10), 9);
    EXPECT_THROW(random.Script({0.5, 1.5}), std::logic_error);
    EXPECT_THROW(random.Script({-0.1}), std::logic_error);
    EXPECT_THROW(random.Script({NAN}), std::logic_error);
}

TEST(RandomSource, SeedParsingTakesPlainDecimalOnly) {
    EXPECT_EQ(RandomSource::ParseSeed("0"), 0u);
    EXPECT_EQ(RandomSource::ParseSeed("12345"), 12345u);
    EXPECT_EQ(RandomSource::ParseSeed("18446744073709551615"), UINT64_MAX);
    // The last entry is UINT64_MAX + 1, which must be refused and not wrap round to 0.
    const char* rejected[] = {"", "-1", "+1", " 1", "1 ", "12a", "0x1F", "1.0", "18446744073709551616"};
    for (const char* text : rejected) {
        EXPECT_FALSE(RandomSource::ParseSeed(text).has_value()) << "'" << text << "'";
    }
}

}  // namespace
}  // namespace engine
