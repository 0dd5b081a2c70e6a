/*
 * Turns a seat's saved colour number into a palette colour and puts it on the figure's sprites or
 * tint groups. Awake settles which settings key belongs to the seat, and Start then runs GetColor,
 * which reads the number, looks it up and tints. On a leaderboard Start does nothing, and the
 * owner drives GetColorLeaderBoard, which takes the number from ColorCount instead of the
 * settings.
 */
#include "shell/seats/HatsColor.h"

#include "engine/core/Services.h"
#include "shell/seats/ColorManager.h"
#include "shell/seats/SeatColor.h"

namespace shell {

// The first set flag decides, in the order red, blue, green, yellow; with none set, a key filled
// in beforehand is kept.
void HatsColor::Awake() {
    if (IsRed) {
        HatsColorKey = "ColorRed";
    } else if (IsBlue) {
        HatsColorKey = "ColorBlue";
    } else if (IsGreen) {
        HatsColorKey = "ColorGreen";
    } else if (IsYellow) {
        HatsColorKey = "ColorYellow";
    }
}

void HatsColor::Start() {
    if (!IsLeaderBoard) {
        GetColor();
    }
}

void HatsColor::GetColor() {
    if (HatsColorKey.empty()) {
        return;
    }
    ColorCount = CheckedColorNumber(engine::Settings::GetInt(HatsColorKey), HatsColorKey);
    const ColorManager* palette = ColorManager::Instance.Get();
    if (palette == nullptr) {
        return;
    }
    NewColor = palette->Entry(ColorCount, SeatOfColorKey(HatsColorKey));
    if (IsBlack(NewColor)) {
        NewColor = GreyOf(NewColor, 20);
    }
    if (IsAnima) {
        for (const engine::Ref<engine::TintGroup>& group : SmI) {
            if (engine::TintGroup* live = group.Get()) {
                live->SetColor(NewColor);
            }
        }
    } else {
        TintSprites();
    }
}

void HatsColor::GetColorLeaderBoard() {
    const ColorManager* palette = ColorManager::Instance.Get();
    if (palette == nullptr) {
        return;
    }
    // The draw is written back to ColorCount, so later calls do not draw again while it stays
    // non-zero.
    if (ColorCount == 0) {
        // Any colour but the last: white would not read as a colour on a board row.
        ColorCount = engine::Random::Range(1, ColorManager::kColorCount);
    }
    ColorCount = CheckedColorNumber(ColorCount, HatsColorKey.empty() ? "ColorCount" : HatsColorKey);
    NewColor = palette->Entry(ColorCount);
    if (IsBlack(NewColor)) {
        NewColor = GreyOf(NewColor, 15);
    }
    TintSprites();
}

void HatsColor::TintSprites() {
    for (const engine::Ref<engine::SpriteRenderer>& sprite : SR) {
        if (engine::SpriteRenderer* live = sprite.Get()) {
            live->SetColor(NewColor);
        }
    }
}

}  // namespace shell
