/*
 * Gathers the colour buttons below this object, hands them the seat keys held here, and repaints
 * them together with the figures and hats. The button list is filled on Awake and walked by both
 * refresh methods. Set the keys first and then call SetColor, since the buttons work from their
 * own copies.
 */
#include "progression/shop/BuyParentColorScript.h"

#include "engine/core/GameObject.h"
#include "progression/shop/ColorButton.h"
#include "shell/seats/HatsColor.h"
#include "shell/seats/PlayerColorCheck.h"

namespace progression {

void BuyParentColorScript::Awake() {
    ColorButton.clear();
    for (progression::ColorButton* item :
         GetGameObject().GetComponentsInChildren<progression::ColorButton>(true)) {
        ColorButton.emplace_back(item);
    }
}

// Pushes the keys again whenever the tab is enabled, so anything stored while it was hidden shows
// up.
void BuyParentColorScript::OnEnable() {
    SetColor();
}

void BuyParentColorScript::SetColor() {
    for (const engine::Ref<progression::ColorButton>& item : ColorButton) {
        if (progression::ColorButton* live = item.Get()) {
            live->ColorKey = ColorKey;
            live->OtherKey1 = OtherKey1;
            live->OtherKey2 = OtherKey2;
            live->OtherKey3 = OtherKey3;
            live->RefreshItems();
        }
    }
}

void BuyParentColorScript::RefreshAllItems() {
    for (const engine::Ref<progression::ColorButton>& item : ColorButton) {
        if (item.IsValid()) {
            // RefreshItems and not CheckItem, which calls back into this method and would recurse
            // without end.
            item->RefreshItems();
        }
    }
    for (const engine::Ref<shell::PlayerColorCheck>& figure : WispinIcon) {
        if (figure.IsValid()) {
            figure->GetColor();
        }
    }
    for (const engine::Ref<shell::HatsColor>& hat : HatsColor) {
        if (hat.IsValid()) {
            hat->GetColor();
        }
    }
}

}  // namespace progression
