/*
 * Recentres the active slots around x = 0 on every LateUpdate, in list order.
 */
#include "modes/board/BagSlotRow.h"

#include "engine/core/GameObject.h"

namespace modes {

void BagSlotRow::LateUpdate() {
    std::vector<engine::RectTransform*> shown;
    for (const auto& slot : Slots) {
        if (engine::RectTransform* rect = slot.Get(); rect != nullptr && rect->GetGameObject().ActiveSelf()) {
            shown.push_back(rect);
        }
    }
    // Three slots at Step 132 land on -132, 0 and 132. The zero check stops the unsigned size from
    // wrapping when no slot is shown.
    const float first = -0.5f * Step * static_cast<float>(shown.size() > 0 ? shown.size() - 1 : 0);
    for (size_t i = 0; i < shown.size(); ++i) {
        shown[i]->SetAnchoredPosition({first + Step * static_cast<float>(i), Y});
    }
}

}  // namespace modes
