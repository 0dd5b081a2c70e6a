#pragma once

#include <vector>

#include "engine/render/Affine2D.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;
class Graphic;
struct Drawing;
struct TextLayout;

enum class UiItemKind { Image, Text };

// One thing to draw on the canvas, in canvas units. Pointers stay valid until the end of the frame.
struct UiItem {
    UiItemKind kind = UiItemKind::Image;
    const GameObject* object = nullptr;
    const Graphic* graphic = nullptr;
    Affine2D transform{};  // the element's frame to canvas units
    Rect rect{};           // in the element's frame; a preserve-aspect image's fitted rect
    bool clipped = false;
    Rect clip{};    // canvas units: draw only inside it
    Color color{};  // graphic colour x state tint x canvas-group alpha

    // Image: the drawing's nominal box maps onto `rect`; the fill cuts it.
    const Drawing* drawing = nullptr;
    int spriteIndex = 0;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;
    float fillAmount = 1.0f;
    bool fillClockwise = true;

    // Text: lines placed in the rect with its min corner at 0, 0.
    const TextLayout* text = nullptr;
    bool bold = false;
    Color outlineColor{};
    float outlineWidth = 0.0f;

    // Drawing units to canvas units (images).
    Affine2D DrawingTransform() const;
    // Layout units to canvas units (texts).
    Affine2D TextTransform() const { return transform * Affine2D::Translation(rect.min); }
};

// The UI draw list, back to front.
struct UiList {
    std::vector<UiItem> items{};
};

}  // namespace engine
