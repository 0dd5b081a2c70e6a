#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

struct ToggleDef {
    bool isOn = true;
    bool interactable = true;
    ColorBlock colors{};
    Ref<Graphic> checkmark{};  // shown while on
};

// A tick box: a click flips it and tells the listeners the new value.
class Toggle : public Selectable {
public:
    explicit Toggle(ToggleDef def = {});

    std::vector<std::function<void(bool)>> onValueChanged{};

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetCheckmark(Graphic* checkmark);
    // Flips it when active and interactable.
    void Click();

    void Awake() override;

private:
    void ShowCheckmark();

    bool isOn_;
    Ref<Graphic> checkmark_;
};

}  // namespace engine
