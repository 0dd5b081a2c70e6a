#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class RectTransform;

// Something a UI element draws in its rect: an image or a text. It has a colour, can be the
// target pointers hit, and takes the state tint of the button or other widget that drives it.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // Set by the widget whose target this is (normal, highlighted, pressed, disabled tints).
    Color StateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint.Clamped(); }
    // Colour times state tint.
    Color DrawnColor() const { return color_ * stateTint_; }

protected:
    Graphic(Color color, bool raycastTarget);

private:
    Color color_;
    Color stateTint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
