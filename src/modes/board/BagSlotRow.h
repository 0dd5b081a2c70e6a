#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace modes {

// Keeps the bag's shown slots side by side in the middle of the panel, so a kind that runs out
// leaves no gap.
class BagSlotRow : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> Slots;
    float Step = 132.0f;
    float Y = -20.0f;

    void LateUpdate() override;
};

}  // namespace modes
