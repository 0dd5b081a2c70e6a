/*
 * Runs the customise screen from one seat index. SelectSeat builds that seat's setting keys from
 * its colour name, such as "CarRed", hands them to the tabs, previews and figures and has them
 * refresh, so those parts need no knowledge of seats. Tabs and views switch objects on and off,
 * while Update polls the coins and the name field. The name editor works on NameKey, which
 * SelectSeat sets, so a seat has to be chosen first; Start does that with seat 0.
 */
#include "progression/shop/CustomizeController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "progression/shop/BuyParentColorScript.h"
#include "progression/shop/BuyParentScript.h"
#include "progression/shop/CustomItemPreview.h"
#include "progression/shop/ShopSound.h"
#include "shell/backup/GameData.h"
#include "shell/seats/HatsColor.h"
#include "shell/seats/HatsController.h"
#include "shell/seats/PlayerColorCheck.h"
#include "shell/seats/Seats.h"

namespace progression {

using engine::Settings;

namespace {

void Show(const engine::ObjectRef& object, bool shown) {
    if (object.IsValid()) {
        object->SetActive(shown);
    }
}

// Hides everything before showing one entry, so the result does not depend on what was visible. An
// index outside the list, negative included, leaves all hidden.
void ShowOnly(const std::vector<engine::ObjectRef>& objects, int index) {
    for (const engine::ObjectRef& object : objects) {
        Show(object, false);
    }
    if (index >= 0 && index < static_cast<int>(objects.size())) {
        Show(objects[static_cast<size_t>(index)], true);
    }
}

void Recolour(const std::vector<engine::Ref<shell::PlayerColorCheck>>& figures, const std::string& key) {
    for (const engine::Ref<shell::PlayerColorCheck>& figure : figures) {
        if (figure.IsValid()) {
            figure->PlayerKey = key;
            figure->GetColor();
        }
    }
}

void PointTab(const engine::Ref<BuyParentScript>& tab, const std::string& key) {
    if (tab.IsValid()) {
        // Set before SetItem, which copies the tab's key into its items and refreshes them.
        tab->ItemKey = key;
        tab->SetItem();
    }
}

void PointPreview(const engine::Ref<CustomItemPreview>& preview, const std::string& key) {
    if (preview.IsValid()) {
        preview->PlayerKey = key;
        // GetItemStore rather than GetItem, so the previous seat's model does not stay beside the
        // new one.
        preview->GetItemStore();
    }
}

}  // namespace

void CustomizeController::Start() {
    if (!Source.IsValid()) {
        Source = GetComponent<engine::AudioSource>();
    }
    // No button was pressed here, so no sound plays and PlayerFrame stays as the scene has it.
    SelectSeat(0, false);
}

void CustomizeController::Update() {
    const std::string coins = std::to_string(Settings::GetInt("Coins"));
    for (const engine::Ref<engine::Text>& text : CoinsText) {
        // Polled, so a change of coins from anywhere reaches the labels; the comparison spares
        // them a rewrite while the number is the same.
        if (text.IsValid() && text->GetText() != coins) {
            text->SetText(coins);
        }
    }
    if (OkButton.IsValid() && NameField.IsValid()) {
        OkButton->SetInteractable(!ConsistsOfWhiteSpace(NameField->GetText()));
    }
}

void CustomizeController::P1() {
    SelectSeat(0, true);
}
void CustomizeController::P2() {
    SelectSeat(1, true);
}
void CustomizeController::P3() {
    SelectSeat(2, true);
}
void CustomizeController::P4() {
    SelectSeat(3, true);
}

void CustomizeController::SelectSeat(int seat, bool byButton) {
    seat_ = seat;
    const std::string colour(shell::kSeatColours[static_cast<size_t>(seat)]);
    if (byButton) {
        ShowOnly(PlayerFrame, seat);
        PlayShopSound(Source, ButtonSound);
    }
    const std::string colourKey = "Color" + colour;
    Recolour(PlayerColors, colourKey);
    if (ColorParent.IsValid()) {
        ColorParent->ColorKey = colourKey;
        // Collects the other seats in order: seat 1 yields seats 0, 2 and 3. The three fixed slots
        // below rely on exactly three others, so kSeats cannot change without changing them.
        std::vector<std::string> others;
        for (int other = 0; other < shell::kSeats; ++other) {
            if (other != seat) {
                others.push_back("Color" + std::string(shell::kSeatColours[static_cast<size_t>(other)]));
            }
        }
        ColorParent->OtherKey1 = others[0];
        ColorParent->OtherKey2 = others[1];
        ColorParent->OtherKey3 = others[2];
        // Comes after all four keys are set, since SetColor copies them to the buttons, which need
        // the other three to swap colours.
        ColorParent->SetColor();
    }
    PointTab(CarParent, "Car" + colour);
    PointTab(TankParent, "Tank" + colour);
    PointTab(HatParent, "Hats" + colour);
    PointTab(EffectParent, "Part" + colour);
    Recolour(WispinIcon, colourKey);
    for (const engine::Ref<shell::HatsController>& hats : HatsController) {
        if (hats.IsValid()) {
            hats->HatsKey = "Hats" + colour;
            hats->GetHatStore();
        }
    }
    if (EffectPreview.IsValid()) {
        EffectPreview->HatsKey = "Part" + colour;
        EffectPreview->GetHatStore();
    }
    for (const engine::Ref<shell::HatsColor>& hat : HatsColor) {
        if (hat.IsValid()) {
            hat->HatsColorKey = colourKey;
            hat->GetColor();
        }
    }
    PointPreview(CarPreview, "Car" + colour);
    PointPreview(TankPreview, "Tank" + colour);
    // The name has a stem of its own: "NameColorRed" holds text, while "ColorRed" holds the colour
    // number.
    NameKey = "NameColor" + colour;
    PlayerName = Settings::GetString(NameKey);
    ShowName();
}

void CustomizeController::ColorButton1() {
    OpenTab(0);
}
void CustomizeController::CarButton1() {
    OpenTab(1);
}
void CustomizeController::TankButton1() {
    OpenTab(2);
}
void CustomizeController::HatsButton() {
    OpenTab(3);
}
void CustomizeController::EffectsButton() {
    OpenTab(4);
}

void CustomizeController::OpenTab(int tab) {
    NumId = tab;
    ShowOnly(Group1Objects, NumId);
    ShowOnly(CLbg1, NumId);
    PlayShopSound(Source, ButtonSound);
    // The colour tab leaves the preview icons alone, so the last one shown stays. Hats and
    // effects, tabs 3 and 4, share PlayerIcon.
    if (NumId == 0) {
        return;
    }
    Show(PlayerIcon, NumId >= 3);
    Show(CarIcon, NumId == 1);
    Show(TankIcon, NumId == 2);
}

void CustomizeController::GetCoinsButton() {
    Show(GetCoinsObject, true);
    Show(CustomObject, false);
    Show(PlayerObject, false);
    PlayShopSound(Source, ButtonSound);
}

void CustomizeController::BackToCustom() {
    Show(GetCoinsObject, false);
    Show(CustomObject, true);
    Show(PlayerObject, true);
    PlayShopSound(Source, ButtonBackSound);
}

void CustomizeController::CahngeName() {
    // Reads the stored name again, so text typed and then abandoned through CloseNamePanel does
    // not come back.
    PlayerName = Settings::GetString(NameKey);
    if (NameField.IsValid()) {
        NameField->SetText(PlayerName);
    }
    Show(NamePanel, true);
    PlayShopSound(Source, ButtonSound);
}

void CustomizeController::OkNameButton() {
    // The button is off for such a name; a press that gets through anyway stores nothing.
    if (!NameField.IsValid() || ConsistsOfWhiteSpace(NameField->GetText())) {
        return;
    }
    Show(NamePanel, false);
    PlayShopSound(Source, ButtonSound);
    // Taken first because both the store and ShowName use PlayerName; the save comes last so that
    // it includes the new name.
    PlayerName = NameField->GetText();
    Settings::SetString(NameKey, PlayerName);
    ShowName();
    shell::GameData::SaveIfPresent();
}

void CustomizeController::CloseNamePanel() {
    Show(NamePanel, false);
    PlayShopSound(Source, ButtonBackSound);
}

bool CustomizeController::ConsistsOfWhiteSpace(std::string_view text) {
    // all_of is true for an empty range, which is how an empty name gets refused.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// Writes the field as well as the label, so a change of seat replaces text left from the previous
// one.
void CustomizeController::ShowName() {
    if (NameText.IsValid()) {
        NameText->SetText(PlayerName);
    }
    if (NameField.IsValid()) {
        NameField->SetText(PlayerName);
    }
}

}  // namespace progression
