#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace shell {

// The persistent palette of the 24 seat colours. Stored colour numbers are 1-based; entry 23 is
// pure black, which most colour components draw as a grey of their own.
class ColorManager : public engine::Component {
public:
    static engine::Ref<ColorManager> Instance;
    static constexpr int kColorCount = 24;
    static constexpr int kBlack = 23;

    std::array<engine::Color, kColorCount> CustomColor = Palette();

    void Awake() override;

    static std::array<engine::Color, kColorCount> Palette();
    // Entry `number` (1-based). A number outside 1-24 falls back to the seat's own first colour
    // (seat 0-3), or to the first entry.
    engine::Color Entry(int number, int fallbackSeat = 0) const;
    static bool IsValidNumber(int number) { return number >= 1 && number <= kColorCount; }
};

}  // namespace shell
