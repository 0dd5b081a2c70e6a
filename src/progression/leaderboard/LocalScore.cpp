/*
 * Dresses one row of a score table from the settings: SetPropertis turns PlayerNum into a seat
 * name and reads the name, hat and colour stored under it. Start and OnEnable schedule that work
 * instead of doing it directly, and it ends in SetLineColor, which relies on the PlayerKey built
 * just before. SetValue, SetColor1 and SetColor2 only push fields already filled by other code to
 * the screen.
 */
#include "progression/leaderboard/LocalScore.h"

#include <array>
#include <string_view>

#include "engine/core/Services.h"
#include "shell/seats/ColorManager.h"
#include "shell/seats/HatsController.h"
#include "shell/seats/PlayerColorCheck.h"

namespace progression {

void LocalScore::Start() {
    IsStart = true;
    Invoke(&LocalScore::SetPropertis, kDressDelay);
}

void LocalScore::OnEnable() {
    // The first showing is Start's; later ones dress the row again.
    if (IsStart) {
        Invoke(&LocalScore::SetPropertis, kDressDelay);
    }
}

void LocalScore::SetPropertis() {
    static constexpr std::array<std::string_view, 4> kSeats = {"Red", "Blue", "Green", "Yellow"};
    // PlayerNum is 0 until a seat is assigned, and such a row keeps its present look. For seat 2
    // the keys read below are "NameColorBlue", "HatsBlue" and "ColorBlue".
    if (PlayerNum < 1 || PlayerNum > 4) {
        return;
    }
    const std::string seat(kSeats[static_cast<size_t>(PlayerNum - 1)]);
    PlayerName = engine::Settings::GetString("NameColor" + seat);
    if (NameText.IsValid()) {
        NameText->SetText(PlayerName);
    }
    HatNum = engine::Settings::GetInt("Hats" + seat);
    PlayerKey = "Color" + seat;
    if (PlayerColorCheck.IsValid()) {
        PlayerColorCheck->ColorCount = engine::Settings::GetInt(PlayerKey);
        PlayerColorCheck->GetColorLeaderBoard();
    }
    if (HatsController.IsValid()) {
        HatsController->HatNum = HatNum;
        HatsController->GetHatBoard();
    }
    SetLineColor();
}

void LocalScore::SetLineColor() {
    ColorCount = engine::Settings::GetInt(PlayerKey);
    const shell::ColorManager* palette = shell::ColorManager::Instance.Get();
    // Without a palette or a band image NewColor keeps its previous value, though ColorCount has
    // already been refreshed.
    if (palette != nullptr && BGImage.IsValid()) {
        // The band shows the palette entry as it is: a black seat gets a black band.
        NewColor = palette->Entry(ColorCount, PlayerNum - 1);
        BGImage->SetColor(NewColor);
    }
}

void LocalScore::SetValue() {
    if (ScoreText.IsValid()) {
        ScoreText->SetText(std::to_string(BoardScore));
    }
}

void LocalScore::SetColor1() {
    if (LineImage.IsValid()) {
        LineImage->SetColor(Color1);
    }
}

void LocalScore::SetColor2() {
    if (LineImage.IsValid()) {
        LineImage->SetColor(Color2);
    }
}

}  // namespace progression
