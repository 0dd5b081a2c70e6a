/*
 * Keeps one shop tile in step with the stored settings. RefreshItems turns ownership and the worn
 * item into the visible state, and BuyColor either wears an owned item or passes the purchase to
 * the panel, which calls CheckItem once it is paid.
 */
#include "progression/shop/BuyItemScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "progression/shop/BuyPanelScript.h"
#include "progression/shop/BuyParentScript.h"
#include "progression/shop/ShopSound.h"
#include "shell/backup/GameData.h"

namespace progression {

using engine::Settings;

namespace {

void Show(const engine::ObjectRef& object, bool shown) {
    if (object.IsValid()) {
        object->SetActive(shown);
    }
}

}  // namespace

void BuyItemScript::Start() {
    if (PriceText.IsValid()) {
        PriceText->SetText(std::to_string(Price));
    }
}

void BuyItemScript::RefreshItems() {
    BuyCheck = Settings::GetInt(BuyKey);
    if (IsFree) {
        BuyCheck = 1;
        // Ownership is stored too, so other readers of the key also find a free item owned.
        Settings::SetInt(BuyKey, 1);
        Show(PriceObj, false);
    }
    if (BuyCheck == 0) {
        Show(PriceObj, true);
        Show(FrameObj, false);
        Show(UseObj, false);
    } else if (BuyCheck == 1) {
        Show(PriceObj, false);
        // Without a key the worn number counts as 0, so item 0 shows as in use.
        CheckNum = ItemKey.empty() ? 0 : Settings::GetInt(ItemKey);
        Show(FrameObj, CheckNum != ItemNum);
        Show(UseObj, CheckNum == ItemNum);
    }
}

void BuyItemScript::CheckItem() {
    RefreshItems();
    if (BuyParentScript.IsValid()) {
        BuyParentScript->RefreshAllItems();
    }
}

void BuyItemScript::BuyColor() {
    PlayShopSound(Source, ButtonSound);
    // BuyCheck comes from the last refresh, so RefreshItems must run before a press can see an
    // owned item.
    if (BuyCheck == 1) {
        if (!ItemKey.empty()) {
            Settings::SetInt(ItemKey, ItemNum);
        }
        shell::GameData::SaveIfPresent();
    } else if (BuyCheck == 0 && BuyPanelScript.IsValid()) {
        BuyPanelScript->AskToBuy(Price, BuyKey, CustomController, this, nullptr);
    }
    CheckItem();
}

}  // namespace progression
