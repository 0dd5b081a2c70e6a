/*
 * Fits an element's height to its layout group or text, and is registered with the UI system while
 * enabled. A text's height depends on the element's current width, so the width has to be settled
 * before Fit runs.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

ContentSizeFitter::ContentSizeFitter() : system_(&UiSystem::Get()) {}

ContentSizeFitter::~ContentSizeFitter() {
    if (registered_) {
        system_->Unregister(*this);
    }
}

void ContentSizeFitter::Fit() {
    auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    float preferred = 0.0f;
    // An enabled group wins over a text, and with neither the height stays as it is.
    if (const auto* group = GetComponent<VerticalLayoutGroup>(); group != nullptr && group->Enabled()) {
        preferred = group->PreferredHeight();
    } else if (const auto* text = GetComponent<Text>()) {
        preferred = text->PreferredHeight(rect->GetRect().Width());
    } else {
        return;
    }
    // With stretched anchors the size delta is what the height adds to the anchored span.
    const float span = rect->ParentRect().Height() * (rect->AnchorMax().y - rect->AnchorMin().y);
    // With a parent 400 high and anchors from 0 to 0.5 the span is 200, so a preferred height of
    // 260 gives a delta of 60.
    rect->SetSizeDelta({rect->SizeDelta().x, preferred - span});
}

void ContentSizeFitter::OnEnable() {
    system_->Register(*this);
    registered_ = true;
}

void ContentSizeFitter::OnDisable() {
    system_->Unregister(*this);
    registered_ = false;
}

}  // namespace engine
