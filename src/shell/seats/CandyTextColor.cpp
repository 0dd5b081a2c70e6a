/*
 * Looks up a seat's stored colour number in the shared palette and puts the colour on a text,
 * swapping black for grey first.
 */
#include "shell/seats/CandyTextColor.h"

#include "engine/core/Services.h"
#include "shell/seats/ColorManager.h"
#include "shell/seats/SeatColor.h"

namespace shell {

void CandyTextColor::Start() {
    if (IsRythmGame && ColorManager::Instance.IsValid()) {
        GetColor();
    }
}

void CandyTextColor::GetColor() {
    ENGINE_ASSERT(!ColorName.empty(), "CandyTextColor on " + Name() + " has no ColorName");
    ColorCount = CheckedColorNumber(engine::Settings::GetInt(ColorName), ColorName);
    // Without a palette the label keeps its colour, though ColorCount has already been updated.
    const ColorManager* palette = ColorManager::Instance.Get();
    if (palette == nullptr) {
        return;
    }
    NewColor = palette->Entry(ColorCount, SeatOfColorKey(ColorName));
    if (IsBlack(NewColor)) {
        NewColor = GreyOf(NewColor, 75);
    }
    if (engine::TextRenderer* text = MyText.Get()) {
        text->SetColor(NewColor);
    }
}

}  // namespace shell
