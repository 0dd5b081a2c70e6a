/*
 * Parses hex colours, blends colours and turns channels into bytes, with one clamping rule for
 * channels that are out of range.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Infinity becomes 0 like NaN, not 1; std::clamp alone would let NaN through.
float Clamp01(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (hex.empty() || hex.front() != '#' || (hex.size() != 7 && hex.size() != 9)) {
        return std::nullopt;
    }
    uint8_t bytes[4] = {0, 0, 0, 255};
    // i = 0 reads characters 1 and 2 into byte 0, i = 2 reads 3 and 4 into byte 1. With six digits
    // byte 3 is not reached and alpha stays 255.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int high = HexDigit(hex[i + 1]);
        const int low = HexDigit(hex[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes[i / 2] = static_cast<uint8_t>(high * 16 + low);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color Color::ClampedChannels() const {
    return {Clamp01(r), Clamp01(g), Clamp01(b), Clamp01(a)};
}

// t is not clamped, so values outside 0-1 run past the two colours.
Color Color::Lerp(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

uint8_t Color::ToByte(float channel) {
    // Clamped first so the result fits a byte; 0.5 gives 127.5, which rounds to 128.
    return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255.0f));
}

}  // namespace engine
