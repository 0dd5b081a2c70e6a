/*
 * Walks four lists of shop objects and has their items re-read the stored state. Colours carry a
 * ColorButton and the other three lists a BuyItemScript, so they are walked apart; an invalid
 * entry or one without the component is skipped.
 */
#include "progression/shop/CheckItems.h"

#include "engine/core/GameObject.h"
#include "progression/shop/BuyItemScript.h"
#include "progression/shop/ColorButton.h"

namespace progression {

void CheckItems::CheckBuy() {
    for (const engine::ObjectRef& object : ColorItems) {
        if (object.IsValid()) {
            if (auto* item = object->GetComponent<ColorButton>()) {
                item->CheckItem();
            }
        }
    }
    for (const std::vector<engine::ObjectRef>* list : {&CarItems, &TankItems, &HatItems}) {
        for (const engine::ObjectRef& object : *list) {
            if (object.IsValid()) {
                if (auto* item = object->GetComponent<BuyItemScript>()) {
                    item->CheckItem();
                }
            }
        }
    }
}

}  // namespace progression
