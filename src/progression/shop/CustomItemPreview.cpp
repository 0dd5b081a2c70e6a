/*
 * Turns the model number stored under PlayerKey into one shown object from Items. Both entry
 * points read the number and then show its model; GetItemStore hides every entry first, which
 * makes it the one to use when the seat or the choice changes.
 */
#include "progression/shop/CustomItemPreview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/platform/Log.h"

namespace progression {

void CustomItemPreview::Start() {
    GetItem();
}

void CustomItemPreview::GetItem() {
    ReadModel();
    ShowModel();
}

void CustomItemPreview::GetItemStore() {
    for (const engine::ObjectRef& item : Items) {
        if (item.IsValid()) {
            item->SetActive(false);
        }
    }
    ReadModel();
    ShowModel();
}

void CustomItemPreview::ReadModel() {
    CarNum = PlayerKey.empty() ? 1 : engine::Settings::GetInt(PlayerKey);
    // Models count from 1: with five entries 1 to 5 pass, while a stored 7 is logged and becomes
    // 1.
    if (CarNum < 1 || CarNum > static_cast<int>(Items.size())) {
        // 0 is a missing key; anything else was written by hand.
        if (CarNum != 0) {
            engine::Log::Warning(PlayerKey + " holds " + std::to_string(CarNum) + ", which is no model (1-" +
                                 std::to_string(Items.size()) + "); model 1 is shown.");
        }
        CarNum = 1;
    }
}

void CustomItemPreview::ShowModel() {
    // Tested again because CarNum falls back to 1 even when Items is empty.
    if (CarNum >= 1 && CarNum <= static_cast<int>(Items.size())) {
        if (engine::GameObject* item = Items[static_cast<size_t>(CarNum - 1)].Get()) {
            item->SetActive(true);
        }
    }
}

}  // namespace progression
