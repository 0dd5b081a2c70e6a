/*
 * Calls the click listeners in order, but only if the button is interactable at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/core/Listeners.h"

namespace engine {

Button::Button(ButtonDef def) : Selectable(def.interactable, def.colors) {}

void Button::Click() {
    if (!IsInteractable()) {
        return;
    }
    Notify(onClick);
}

}  // namespace engine
