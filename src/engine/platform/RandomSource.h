#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

// The one seedable random source. The generator (xoshiro256** seeded through splitmix64) and the
// mappings are our own, so a seed gives the same numbers on every machine and build.
// Every call below is one draw: it takes one scripted value if a script is running (three per
// attempt for InsideUnitSphere), otherwise it uses the generator.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed);

    uint64_t Seed() const { return seed_; }

    // An integer in [a, b). A degenerate range (a >= b) returns a, still as one draw.
    int Range(int a, int b);
    // A real number in [min, max] whatever the order of a and b; both must be finite.
    float Range(float a, float b);
    // A real number in [0, 1].
    float Value();
    // A point uniformly distributed in the ball of radius 1, by rejection.
    glm::vec3 InsideUnitSphere();

    // For tests: the next draws use these values u in [0, 1] (an int range maps u to
    // a + floor(u * (b - a)), at most b - 1; a real range to min + u * (max - min)), then the
    // generator resumes where it was. Replaces whatever an earlier script had left.
    void Script(std::vector<double> values);
    size_t ScriptedLeft() const { return script_.size() - scriptNext_; }

    // Plain decimal digits that fit 64 bits; anything else (signs, spaces, empty) is nullopt.
    static std::optional<uint64_t> ParseSeed(std::string_view text);

private:
    uint64_t NextBits();
    uint64_t NextBelow(uint64_t bound);
    double NextUnit();
    std::optional<double> NextScripted();

    uint64_t seed_;
    std::array<uint64_t, 4> state_;
    std::vector<double> script_;
    size_t scriptNext_ = 0;
};

}  // namespace engine
