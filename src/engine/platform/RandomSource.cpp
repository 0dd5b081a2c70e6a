/*
 * Turns one 64-bit seed into a repeatable stream of ints, floats and points. A draw first asks
 * NextScripted for a test value and otherwise steps the four generator words in state_, so
 * scripted draws leave the generator where it was. Results depend on how many draws came before:
 * adding or dropping one shifts the later numbers of the same seed.
 */
#include "engine/platform/RandomSource.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/platform/Assert.h"

namespace engine {

namespace {

// Advances the caller's state and returns a mixed copy. The mix is one-to-one, so the four words
// made from a seed all differ and state_ cannot become all zero, a state the generator would never
// leave.
uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be 1 to 63, because a shift by 64 is undefined.
uint64_t RotateLeft(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

RandomSource::RandomSource(uint64_t seed) : seed_(seed) {
    uint64_t mix = seed;
    for (uint64_t& word : state_) {
        word = SplitMix64(mix);
    }
}

uint64_t RandomSource::NextBits() {
    // The result and t both need the old state_[1], so they are taken before the xors overwrite
    // it.
    const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

// bound must not be zero. For bound 10, 2^64 mod 10 is 6, so raw values 0 to 5 are drawn again.
uint64_t RandomSource::NextBelow(uint64_t bound) {
    // Rejecting the lowest 2^64 mod bound values leaves a multiple of bound, so modulo is unbiased.
    const uint64_t threshold = (0 - bound) % bound;
    uint64_t bits = NextBits();
    while (bits < threshold) {
        bits = NextBits();
    }
    return bits % bound;
}

double RandomSource::NextUnit() {
    // 24 bits over 2^24 - 1 steps, so both 0 and 1 come out, each as likely as any other value.
    constexpr double kSteps = (1u << 24) - 1;
    return static_cast<double>(NextBits() >> 40) / kSteps;
}

std::optional<double> RandomSource::NextScripted() {
    if (scriptNext_ == script_.size()) {
        return std::nullopt;
    }
    return script_[scriptNext_++];
}

int RandomSource::Range(int a, int b) {
    const std::optional<double> scripted = NextScripted();
    if (a >= b) {
        if (!scripted) {
            // An empty range still advances the generator, which keeps it one draw for the numbers
            // that follow.
            NextBits();
        }
        return a;
    }
    // In 64 bits the widest span, INT_MIN to INT_MAX, does not overflow.
    const int64_t span = static_cast<int64_t>(b) - a;
    int64_t offset = 0;
    if (scripted) {
        // For [2, 5) the span is 3: u = 0.5 gives floor(1.5) = 1 and the result 3, while u = 1
        // gives 3, capped to 2, and the result 4.
        offset = std::min(static_cast<int64_t>(std::floor(*scripted * static_cast<double>(span))), span - 1);
    } else {
        offset = static_cast<int64_t>(NextBelow(static_cast<uint64_t>(span)));
    }
    return static_cast<int>(a + offset);
}

float RandomSource::Range(float a, float b) {
    ENGINE_ASSERT(std::isfinite(a) && std::isfinite(b), "random range bounds must be finite");
    const float low = std::min(a, b);
    const float high = std::max(a, b);
    const std::optional<double> scripted = NextScripted();
    const double unit = scripted ? *scripted : NextUnit();
    // Double keeps the span finite for the widest float bounds; rounding can still overshoot.
    const double value = low + unit * (static_cast<double>(high) - low);
    return std::clamp(static_cast<float>(value), low, high);
}

float RandomSource::Value() {
    return Range(0.0f, 1.0f);
}

glm::vec3 RandomSource::InsideUnitSphere() {
    while (true) {
        const glm::vec3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.0f) {
            return point;
        }
    }
}

void RandomSource::Script(std::vector<double> values) {
    for (double value : values) {
        // A NaN fails both comparisons and is refused too.
        ENGINE_ASSERT(value >= 0.0 && value <= 1.0, "scripted random values must lie in [0, 1]");
    }
    script_ = std::move(values);
    scriptNext_ = 0;
}

std::optional<uint64_t> RandomSource::ParseSeed(std::string_view text) {
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value above 64 bits sets error, and "12x" stops end before the x.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace engine
