#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

struct ButtonDef {
    bool interactable = true;
    ColorBlock colors{};
};

// A press and release of one pointer on it clicks it; so does Click() from code (the headless
// runner presses buttons through it).
class Button : public Selectable {
public:
    explicit Button(ButtonDef def = {});

    std::vector<std::function<void()>> onClick{};

    // Calls the listeners, in order, when the button is active and interactable.
    void Click();
};

}  // namespace engine
