/*
 * Turns a finishing place, counted from 0, into the row's colour, number and rewards. Place does
 * the work and the four numbered methods just pass it a fixed index. PlaceGiven records the first
 * valid place, and later calls are ignored.
 */
#include "modes/board/SetPlayerWinCount.h"

#include <array>

#include "engine/core/Services.h"
#include "modes/board/BoardPlayer.h"
#include "modes/board/BoardRules.h"
#include "modes/board/BordBonusController.h"

namespace modes {

namespace {

const std::array<engine::Color, 4> kPlaceColours = {
    engine::Color::FromBytes(255, 204, 51), engine::Color::FromBytes(200, 206, 220),
    engine::Color::FromBytes(214, 140, 80), engine::Color::FromBytes(120, 110, 150)};

}  // namespace

void SetPlayerWinCount::Awake() {
    // With no stored name the label keeps the text it already has.
    PlayerName = engine::Settings::GetString(NameKey);
    if (NameText.IsValid() && !PlayerName.empty()) {
        NameText->SetText(PlayerName);
    }
}

void SetPlayerWinCount::Place(int place) {
    // The PlaceGiven test keeps a repeated call from paying the keys and bonus twice.
    if (place < 0 || place >= 4 || PlaceGiven >= 0) {
        return;
    }
    PlaceGiven = place;
    if (WinImage.IsValid()) {
        WinImage->SetColor(kPlaceColours[static_cast<size_t>(place)]);
    }
    if (PlaceText.IsValid()) {
        PlaceText->SetText(std::to_string(place + 1));
    }
    const int keys = BoardRules::KeysOfPlace(place);
    if (modes::BoardPlayer* pawn = BoardPlayer.Get()) {
        pawn->AddKeys(keys);
    }
    if (KeyText.IsValid()) {
        // Puts the sign before the digits, so 10 keys read "+10".
        KeyText->SetText(std::to_string(keys).insert(0, 1, '+'));
    }
    if (BoardRules::PlaceWinsBonus(place)) {
        // The bonus label appears only when there is a bag to receive the bonus.
        if (modes::BordBonusController* bag = BordBonusController.Get()) {
            bag->AddWinBonus();
            if (BonusText.IsValid()) {
                BonusText->GetGameObject().SetActive(true);
            }
        }
    }
}

}  // namespace modes
