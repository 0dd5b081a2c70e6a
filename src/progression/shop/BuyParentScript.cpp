/*
 * Collects the shop items below this object on Awake, gives them the seat key held here and keeps
 * their display in step with the store. SetItem serves a change of seat, because it copies ItemKey
 * before refreshing. RefreshAllItems serves a change of stored values and leaves the keys alone.
 */
#include "progression/shop/BuyParentScript.h"

#include "engine/core/GameObject.h"
#include "progression/shop/BuyItemScript.h"
#include "progression/shop/CustomItemPreview.h"
#include "shell/seats/HatsController.h"

namespace progression {

void BuyParentScript::Awake() {
    BuyItemScript.clear();
    for (progression::BuyItemScript* item :
         GetGameObject().GetComponentsInChildren<progression::BuyItemScript>(true)) {
        BuyItemScript.emplace_back(item);
    }
}

void BuyParentScript::OnEnable() {
    SetItem();
}

void BuyParentScript::SetItem() {
    for (const engine::Ref<progression::BuyItemScript>& item : BuyItemScript) {
        if (progression::BuyItemScript* live = item.Get()) {
            live->ItemKey = ItemKey;
            live->RefreshItems();
        }
    }
}

void BuyParentScript::RefreshAllItems() {
    for (const engine::Ref<progression::BuyItemScript>& item : BuyItemScript) {
        if (item.IsValid()) {
            item->RefreshItems();
        }
    }
    if (IsHat) {
        for (const engine::Ref<shell::HatsController>& hats : HatsController) {
            if (hats.IsValid()) {
                hats->GetHatStore();
            }
        }
    }
    if (IsCar && CustomItemPreview.IsValid()) {
        // GetItemStore hides the previous model first; GetItem would leave it standing beside the
        // new one.
        CustomItemPreview->GetItemStore();
    }
}

}  // namespace progression
