#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A colour with alpha, each channel 0-1. Multiplying two colours tints one with the other.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }

    static constexpr Color FromBytes(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA", either case; nothing for anything else.
    static std::optional<Color> FromHex(std::string_view hex);

    // Channels as bytes, rounded and clamped, for the backend.
    uint8_t RedByte() const { return ToByte(r); }
    uint8_t GreenByte() const { return ToByte(g); }
    uint8_t BlueByte() const { return ToByte(b); }
    uint8_t AlphaByte() const { return ToByte(a); }

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Every channel finite and inside 0-1. Inline: figures set their colour every frame.
    bool IsValid() const { return Valid(r) && Valid(g) && Valid(b) && Valid(a); }
    // Non-finite channels become 0, the rest is clamped to 0-1; a valid colour is itself.
    Color Clamped() const { return IsValid() ? *this : ClampedChannels(); }

    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr bool operator==(const Color&, const Color&) = default;

    static Color Lerp(const Color& from, const Color& to, float t);

private:
    // Written so that NaN fails it: every comparison with NaN is false.
    static bool Valid(float channel) { return channel >= 0.0f && channel <= 1.0f; }
    Color ClampedChannels() const;
    static uint8_t ToByte(float channel);
};

}  // namespace engine
