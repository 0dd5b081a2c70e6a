#include "engine/ui/Button.h"

namespace engine {

Button::Button(ButtonDef def) : Selectable(def.interactable, def.colors) {}

void Button::Click() {
    if (!IsInteractable()) {
        return;
    }
    // A listener may switch the button off or add listeners; the click runs the ones it had.
    const std::vector<std::function<void()>> listeners = onClick;
    for (const auto& listener : listeners) {
        listener();
    }
}

}  // namespace engine
