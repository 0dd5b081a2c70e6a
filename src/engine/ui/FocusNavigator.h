#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class UiSystem;

// The keys and pad buttons that drive the UI without a pointer.
enum class NavKey { Up, Down, Left, Right, Next, Previous, Submit, Back };

// A highlighted selection among the widgets a pointer could press now (interactable, navigable,
// not covered by another element; inside a scroll view even when scrolled out of sight). Arrows
// move it to the nearest widget that way, Tab steps through them in reading order, Submit presses
// it (a slider steps with left and right), Back asks the back listeners and then presses the
// screen's cancel button. Once keys have been used, every new screen starts on its first widget;
// a pointer hides the selection until keys are used again.
class FocusNavigator {
public:
    explicit FocusNavigator(UiSystem& ui) : ui_(ui) {}

    // True when the key did something on the UI.
    bool Press(NavKey key);
    Selectable* Selected() const { return selected_.Get(); }
    bool KeysInUse() const { return keysInUse_; }
    // A mouse or finger has moved or pressed since keys or a pad were last used.
    bool PointerInUse() const { return pointerInUse_; }
    // The widgets the selection can reach now, in reading order (top to bottom, left to right).
    std::vector<Selectable*> Candidates();

    // Each frame before looks are refreshed: a selection that went away moves to the screen's first.
    void Refresh();
    // A pointer moved or went down: the highlight goes until keys are used again.
    void PointerUsed();
    // A scene load: the old scene's widgets go.
    void Reset();

private:
    bool Reachable(const Selectable& selectable);
    Selectable* First();
    void Select(Selectable* selectable);
    bool Move(glm::vec2 direction);
    bool Step(int by);
    bool Submit();
    bool Back();
    bool SlideBy(float direction);
    glm::vec2 CentreOf(const Selectable& selectable);

    static constexpr int kFramesPerLook = 6;

    UiSystem& ui_;
    Ref<Selectable> selected_;
    int framesSinceLook_ = 0;
    bool keysInUse_ = false;
    bool pointerInUse_ = false;
};

}  // namespace engine
