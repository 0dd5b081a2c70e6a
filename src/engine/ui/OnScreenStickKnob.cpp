/*
 * Moves a stick's knob to match its value and fades the stick in or out. While enabled it is
 * registered with the UI system, whose frame calls drive Follow.
 */
#include "engine/ui/OnScreenStickKnob.h"

#include "engine/input/OnScreenStick.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

OnScreenStickKnob::OnScreenStickKnob(Ref<RectTransform> knob) : system_(&UiSystem::Get()), knob_(knob) {}

// The flag prevents a second Unregister when OnDisable has already run.
OnScreenStickKnob::~OnScreenStickKnob() {
    if (registered_) {
        system_->Unregister(*this);
    }
}

void OnScreenStickKnob::OnEnable() {
    system_->Register(*this);
    registered_ = true;
    // Places the knob at once instead of leaving it at its old spot until the next frame.
    Follow();
}

void OnScreenStickKnob::OnDisable() {
    system_->Unregister(*this);
    registered_ = false;
}

void OnScreenStickKnob::Follow() {
    RectTransform* knob = knob_.Get();
    const auto* stick = GetComponent<OnScreenStick>();
    const auto* ring = GetComponent<RectTransform>();
    if (knob == nullptr || stick == nullptr || ring == nullptr) {
        return;
    }
    // A ring 200 wide gives a radius of 100, so a value of (0.5, 0) puts the knob 50 units right.
    const float radius = ring->GetRect().Width() * 0.5f;
    knob->SetAnchoredPosition(stick->Value() * radius);
    // Seats on keys or pads need no stick on screen; it shows once a mouse or finger is about.
    if (auto* group = GetComponent<CanvasGroup>()) {
        group->SetAlpha(stick->IsTouched() || system_->Focus().PointerInUse() ? 1.0f : 0.0f);
    }
}

}  // namespace engine
