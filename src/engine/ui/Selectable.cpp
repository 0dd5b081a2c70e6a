/*
 * Chooses one of four looks for a widget and tints its target graphic to match. Pointer counts,
 * selection and the interactable flag are stored as they arrive, State ranks them on demand, and
 * RefreshLook carries the result to the graphic. Nothing is polled here, so a canvas group locked
 * further up shows only once RefreshLook is called again.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Selectable::Selectable(bool interactable, const ColorBlock& colors)
    : system_(&UiSystem::Get()), interactable_(interactable) {
    SetColors(colors);
}

Selectable::~Selectable() {
    if (registered_) {
        system_->Unregister(*this);
    }
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    RefreshLook();
}

bool Selectable::IsInteractable() const {
    if (!interactable_ || !IsActiveAndEnabled()) {
        return false;
    }
    // Starts at the widget's own object. A single enabled, locked group anywhere up the chain is
    // enough; a disabled group has no say.
    for (const GameObject* object = &GetGameObject(); object != nullptr; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group != nullptr && group->Enabled() && !group->Interactable()) {
                return false;
            }
        }
    }
    return true;
}

Graphic* Selectable::TargetGraphic() const {
    // The flag separates "never set" from "set to null": after SetTargetGraphic(nullptr) no
    // graphic is tinted, not even the widget's own.
    return targetSet_ ? target_.Get() : GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Must run before target_ changes; the graphic let go would otherwise keep its last state
    // tint.
    if (Graphic* old = TargetGraphic(); old != nullptr && old != graphic) {
        old->SetStateTint(Color::White());
    }
    target_ = graphic;
    targetSet_ = true;
    RefreshLook();
}

void Selectable::SetColors(const ColorBlock& colors) {
    // Only stores the colors; the graphic takes them at the next RefreshLook.
    colors_ = {colors.normal.Clamped(), colors.highlighted.Clamped(), colors.pressed.Clamped(),
               colors.disabled.Clamped()};
}

SelectableState Selectable::State() const {
    if (!IsInteractable()) {
        return SelectableState::Disabled;
    }
    // The order is the ranking: disabled hides a held press, and a press hides hover and
    // selection.
    if (presses_ > 0) {
        return SelectableState::Pressed;
    }
    return hovers_ > 0 || selected_ ? SelectableState::Highlighted : SelectableState::Normal;
}

void Selectable::RefreshLook() {
    Graphic* graphic = TargetGraphic();
    if (graphic == nullptr) {
        return;
    }
    switch (State()) {
        case SelectableState::Normal:
            graphic->SetStateTint(colors_.normal);
            break;
        case SelectableState::Highlighted:
            graphic->SetStateTint(colors_.highlighted);
            break;
        case SelectableState::Pressed:
            graphic->SetStateTint(colors_.pressed);
            break;
        case SelectableState::Disabled:
            graphic->SetStateTint(colors_.disabled);
            break;
    }
}

void Selectable::PointerPressed(bool pressed) {
    // A count, not a flag, so that with two pointers down, lifting one leaves the widget pressed.
    // The floor at 0 absorbs a release that arrives after OnDisable cleared the count.
    presses_ = pressed ? presses_ + 1 : (presses_ > 0 ? presses_ - 1 : 0);
    RefreshLook();
}

void Selectable::PointerHovered(bool hovered) {
    hovers_ = hovered ? hovers_ + 1 : (hovers_ > 0 ? hovers_ - 1 : 0);
    RefreshLook();
}

void Selectable::SetSelected(bool selected) {
    selected_ = selected;
    RefreshLook();
}

void Selectable::OnEnable() {
    system_->Register(*this);
    registered_ = true;
    RefreshLook();
}

void Selectable::OnDisable() {
    system_->Unregister(*this);
    registered_ = false;
    presses_ = 0;
    hovers_ = 0;
    selected_ = false;
    // A switched-off widget on a live object looks disabled.
    RefreshLook();
}

}  // namespace engine
