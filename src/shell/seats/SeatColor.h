#pragma once

#include <string_view>

#include "engine/render/Color.h"

namespace shell {

// The seat (0-3) a colour key belongs to: "ColorBlue" and "NameColorBlue" are seat 1. Any other
// key counts as seat 0.
int SeatOfColorKey(std::string_view colorKey);

// A colour number read from `colorKey`, checked: one outside 1-24 (a missing key reads 0) is
// logged and replaced by the seat's own first colour, so nothing indexes past the palette.
int CheckedColorNumber(int number, std::string_view colorKey);

// Pure black, the one entry the colour components draw as a grey of their own.
bool IsBlack(const engine::Color& color);
// Grey `level` (0-255) with the alpha of `entry`.
engine::Color GreyOf(const engine::Color& entry, int level);

}  // namespace shell
