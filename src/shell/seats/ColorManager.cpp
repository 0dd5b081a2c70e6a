/*
 * Holds the seat palette and publishes its component through a static Instance that outlives scene
 * changes. Entry turns a stored number into a colour and copes with numbers out of range.
 */
#include "shell/seats/ColorManager.h"

#include <algorithm>

#include "engine/core/Objects.h"

namespace shell {

engine::Ref<ColorManager> ColorManager::Instance;

// A stored number is a position in this list plus one, so moving an entry changes what saved
// numbers show. The first four entries double as the seats' fallbacks, and black has to stay at
// kBlack.
std::array<engine::Color, ColorManager::kColorCount> ColorManager::Palette() {
    using engine::Color;
    return {
        Color::FromBytes(255, 10, 1),    Color::FromBytes(1, 189, 255),   Color::FromBytes(48, 236, 0),
        Color::FromBytes(255, 208, 1),   Color::FromBytes(251, 127, 0),   Color::FromBytes(251, 0, 112),
        Color::FromBytes(201, 0, 251),   Color::FromBytes(0, 251, 251),   Color::FromBytes(201, 255, 0),
        Color::FromBytes(175, 60, 45),   Color::FromBytes(120, 130, 150), Color::FromBytes(223, 235, 255),
        Color::FromBytes(0, 215, 155),   Color::FromBytes(255, 120, 230), Color::FromBytes(200, 135, 255),
        Color::FromBytes(255, 185, 135), Color::FromBytes(165, 0, 255),   Color::FromBytes(190, 130, 70),
        Color::FromBytes(0, 160, 65),    Color::FromBytes(0, 90, 245),    Color::FromBytes(195, 170, 0),
        Color::FromBytes(80, 0, 170),    Color::FromBytes(0, 0, 0),       Color::FromBytes(255, 255, 255)};
}

void ColorManager::Awake() {
    Instance = this;
    engine::DontDestroyOnLoad(&GetGameObject());
}

engine::Color ColorManager::Entry(int number, int fallbackSeat) const {
    if (!IsValidNumber(number)) {
        // Number 0 for seat 2 becomes entry 3, the green (48, 236, 0); a seat of -1 is clamped and
        // gets entry 1.
        number = std::clamp(fallbackSeat, 0, 3) + 1;
    }
    return CustomColor[static_cast<size_t>(number - 1)];
}

}  // namespace shell
