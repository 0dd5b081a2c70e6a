#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Affine2D.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

struct RectTransformDef {
    glm::vec2 anchorMin{0.5f};  // fractions of the parent's rect
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};                // fraction of its own rect
    glm::vec2 anchoredPosition{0.0f};     // of the pivot, from the anchors' reference point
    glm::vec2 sizeDelta{100.0f, 100.0f};  // size beyond the span between the anchors
};

// The placement of a UI element inside its parent's rect, in canvas units. The anchors pick a point
// or a span of the parent's rect; the size delta adds to the span; the anchored position moves the
// pivot. The object's Transform local scale and z rotation then apply around the pivot (to its
// children too), so scale pulses and spins work; the Transform's position is not used.
class RectTransform : public Component {
public:
    explicit RectTransform(RectTransformDef def = {});

    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    glm::vec2 Pivot() const { return pivot_; }
    glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 pivot);
    void SetAnchoredPosition(glm::vec2 position);
    void SetSizeDelta(glm::vec2 size);
    // Fills the parent: anchors 0 to 1, no size delta, no offset.
    void Stretch();

    // Pure layout: this element's rect in the parent's frame, given the parent's rect.
    Rect RectIn(const Rect& parentRect) const;
    // Maps this element's frame into the parent's: its scale and z rotation about the pivot.
    Affine2D ToParent(const Rect& parentRect) const;

    // Resolved through the hierarchy up to the canvas, as things stand now.
    Rect GetRect() const;
    Affine2D ToCanvas() const;
    // Axis-aligned bounds of the rect on the canvas.
    Rect CanvasBounds() const;
    // The parent's rect in the parent's frame (the canvas's for a top element).
    Rect ParentRect() const;
    Canvas* GetCanvas() const;

private:
    static glm::vec2 Checked(glm::vec2 value, glm::vec2 fallback, const char* what);

    glm::vec2 anchorMin_;
    glm::vec2 anchorMax_;
    glm::vec2 pivot_;
    glm::vec2 anchoredPosition_;
    glm::vec2 sizeDelta_;
};

}  // namespace engine
