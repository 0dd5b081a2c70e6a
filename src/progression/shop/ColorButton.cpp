/*
 * Drives one colour button from the settings: RefreshItems reads whether the colour is owned and
 * worn, BuyColor acts on a tap, and Wear writes the choice. BuyCheck caches ownership, and a tap
 * is judged by that cached value, so a refresh must come before the first tap. A tap ends in
 * CheckItem, which refreshes the whole tab.
 */
#include "progression/shop/ColorButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "progression/shop/BuyPanelScript.h"
#include "progression/shop/BuyParentColorScript.h"
#include "progression/shop/ShopSound.h"
#include "shell/backup/GameData.h"
#include "shell/menu/MenuUiColor.h"
#include "shell/seats/PlayerColorCheck.h"

namespace progression {

using engine::Settings;

void ColorButton::Start() {
    if (PriceText.IsValid()) {
        PriceText->SetText(std::to_string(Price));
    }
}

void ColorButton::RefreshItems() {
    BuyCheck = BuyKey.empty() ? 0 : Settings::GetInt(BuyKey);
    // A free colour counts as owned whatever is stored, which also covers an empty BuyKey.
    if (IsFree) {
        BuyCheck = 1;
        if (PriceObj.IsValid()) {
            PriceObj->SetActive(false);
        }
    }
    if (PriceObj.IsValid() && (BuyCheck == 0 || BuyCheck == 1)) {
        PriceObj->SetActive(BuyCheck == 0);
    }
    if (FrameObj.IsValid()) {
        FrameObj->SetActive(!ColorKey.empty() && Settings::GetInt(ColorKey) == ColorNum);
    }
}

void ColorButton::CheckItem() {
    RefreshItems();
    if (BuyParentColorScript.IsValid()) {
        BuyParentColorScript->RefreshAllItems();
    }
}

void ColorButton::BuyColor() {
    PlayShopSound(Source, ButtonSound);
    if (BuyCheck == 1) {
        Wear();
    } else if (BuyCheck == 0 && BuyPanelScript.IsValid()) {
        BuyPanelScript->AskToBuy(Price, BuyKey, CustomController, nullptr, this);
    }
    CheckItem();
}

void ColorButton::Wear() {
    if (ColorKey.empty()) {
        return;
    }
    // Read before any write, because a seat in conflict receives this old colour. With this seat
    // on 2 and another on 5, a tap on 5 leaves the other on 2 and this one on 5.
    const int old = Settings::GetInt(ColorKey);
    for (const std::string* other : {&OtherKey1, &OtherKey2, &OtherKey3}) {
        if (!other->empty() && Settings::GetInt(*other) == ColorNum) {
            Settings::SetInt(*other, old);
        }
    }
    Settings::SetInt(ColorKey, ColorNum);
    for (const engine::Ref<shell::MenuUiColor>& image : PlayerColor) {
        if (image.IsValid()) {
            image->GetColor();
        }
    }
    // Comes after both sides of a swap are stored, so the save does not catch half of it.
    shell::GameData::SaveIfPresent();
    for (const engine::Ref<shell::PlayerColorCheck>& figure : ItemColors) {
        if (figure.IsValid()) {
            figure->GetColor();
        }
    }
}

}  // namespace progression
