#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {

class Graphic;
class UiSystem;

// Tints of a widget's target graphic by state.
struct ColorBlock {
    Color normal = Color::White();
    Color highlighted = Color{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed = Color{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled = Color{0.78f, 0.78f, 0.78f, 0.5f};
};

enum class SelectableState { Normal, Highlighted, Pressed, Disabled };

// Base of the widgets pointers work: interactable or not, and the look of each state on a target
// graphic (by default the graphic on its own object).
class Selectable : public Component {
public:
    ~Selectable() override;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, enabled on an active object, and no canvas group above it locked.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);

    SelectableState State() const;
    // Puts the current state's tint on the target graphic.
    void RefreshLook();

    // Pointer bookkeeping of the event system.
    void PointerPressed(bool pressed);
    void PointerHovered(bool hovered);

    // Keys and pads move a selection between the widgets that take part (all by default; a
    // round's own HUD buttons stay out, so seat keys never press them).
    bool Navigable() const { return navigable_; }
    void SetNavigable(bool navigable) { navigable_ = navigable; }
    // The screen's way back: Esc or the pad's east button presses it when nothing else takes the key.
    bool IsCancel() const { return cancel_; }
    void SetCancel(bool cancel) { cancel_ = cancel; }
    bool IsSelected() const { return selected_; }
    // The focus navigator's choice; shown as highlighted.
    void SetSelected(bool selected);

    void OnEnable() override;
    void OnDisable() override;

protected:
    Selectable(bool interactable, const ColorBlock& colors);

private:
    UiSystem* system_;
    bool registered_ = false;
    bool interactable_ = true;
    ColorBlock colors_;
    Ref<Graphic> target_;
    bool targetSet_ = false;
    int presses_ = 0;
    int hovers_ = 0;
    bool navigable_ = true;
    bool cancel_ = false;
    bool selected_ = false;
};

}  // namespace engine
