/*
 * Keeps an on/off state and a checkmark graphic in step, with clicks and code both ending in
 * SetIsOnWithoutNotify.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Listeners.h"
#include "engine/ui/Graphic.h"

namespace engine {

Toggle::Toggle(ToggleDef def)
    : Selectable(def.interactable, def.colors), isOn_(def.isOn), checkmark_(def.checkmark) {}

void Toggle::Awake() {
    ShowCheckmark();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    // State and checkmark change before the listeners run, so a listener that reads IsOn gets the
    // new value.
    SetIsOnWithoutNotify(on);
    Notify(onValueChanged, isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheckmark();
}

void Toggle::SetCheckmark(Graphic* checkmark) {
    checkmark_ = checkmark;
    ShowCheckmark();
}

void Toggle::Click() {
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::ShowCheckmark() {
    if (Graphic* checkmark = checkmark_.Get()) {
        checkmark->SetEnabled(isOn_);
    }
}

}  // namespace engine
