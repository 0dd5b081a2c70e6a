/*
 * Turns a colour number saved in the settings into an image's tint. Start picks the settings key
 * from the flags and reads the colour for the first time; GetColor can then be called again
 * whenever the saved number may have changed. Without a live ColorManager its static palette
 * serves instead.
 */
#include "shell/menu/MenuUiColor.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/platform/Log.h"
#include "shell/seats/ColorManager.h"
#include "shell/seats/SeatColor.h"
#include "shell/seats/Seats.h"

namespace shell {

void MenuUiColor::Awake() {
    Img = GetComponent<engine::Image>();
}

void MenuUiColor::Start() {
    if (IsRed) {
        PlayerKey = "ColorRed";
    } else if (IsBlue) {
        PlayerKey = "ColorBlue";
    } else if (IsGreen) {
        PlayerKey = "ColorGreen";
    } else if (IsYellow) {
        PlayerKey = "ColorYellow";
    }
    GetColor();
    EnableCount += 1;
}

// Start raises EnableCount after choosing the key, so an enable that comes before Start reads
// nothing.
void MenuUiColor::OnEnable() {
    if (EnableCount > 0) {
        GetColor();
        engine::Log::Debug("void Enable in ColorUI");
    }
}

void MenuUiColor::GetColor() {
    ColorCount = engine::Settings::GetInt(PlayerKey);
    const std::array<engine::Color, ColorManager::kColorCount> palette =
        ColorManager::Instance.IsValid() ? ColorManager::Instance->CustomColor : ColorManager::Palette();
    // Stored colour numbers are 1-based.
    const int number = CheckedColorNumber(ColorCount, PlayerKey);
    NewColor = palette[static_cast<size_t>(number - 1)];
    if (Img != nullptr) {
        Img->SetColor(NewColor);
    }
}

}  // namespace shell
