#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// A small deterministic generator of uniform values in [0, 1], seeded from a name and the run's
// seed, so each unit wanders its own way, the same way again for the same --seed.
class SteeringRandom {
public:
    explicit SteeringRandom(uint64_t seed) : state_(seed != 0 ? seed : 0x9E3779B97F4A7C15ull) {}

    static SteeringRandom FromName(std::string_view name, uint64_t salt) {
        uint64_t hash = 1469598103934665603ull;  // FNV-1a
        for (char c : name) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
        return SteeringRandom(hash ^ (salt * 0x9E3779B97F4A7C15ull));
    }

    float operator()() {
        // xorshift64*
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        const uint64_t bits = (state_ * 2685821657736338717ull) >> 40;  // 24 bits
        return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    }

private:
    uint64_t state_;
};

}  // namespace engine
