#pragma once

#include <cmath>

namespace engine {

// std::fmod(x, y) for y > 0, to the bit. Angles and clip clocks are nearly always within one
// period already, and there fmod's answer is x itself: the division is spent only on the rest.
inline float Remainder(float x, float y) {
    return std::abs(x) < y ? x : std::fmod(x, y);
}

}  // namespace engine
