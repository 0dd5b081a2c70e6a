/*
 * Holds a clamped tint colour and reports to the render system each time the group is enabled or
 * disabled.
 */
#include "engine/render/TintGroup.h"

#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"

namespace engine {

TintGroup::TintGroup(Color color) : system_(&RenderSystem::Get()) {
    SetColor(color);
}

TintGroup::~TintGroup() {
    // Only a group still counted is taken off here; after OnDisable a second -1 would unbalance
    // the total.
    if (counted_) {
        system_->TintGroupChanged(-1);
    }
}

void TintGroup::SetColor(Color color) {
    if (!color.IsValid()) {
        Log::Error("tint colour outside 0-1; clamped");
    }
    color_ = color.Clamped();
}

void TintGroup::OnEnable() {
    counted_ = true;
    system_->TintGroupChanged(+1);
}

void TintGroup::OnDisable() {
    counted_ = false;
    system_->TintGroupChanged(-1);
}

}  // namespace engine
