#pragma once

#include "engine/render/Affine2D.h"
#include "engine/render/Color.h"

namespace engine {

class FontLibrary;
class GeometryBatch;
class GlyphAtlas;
struct TextLayout;

// How a laid-out text is coloured: its own colour (tag colours fade with its alpha), and an
// outline drawn behind every glyph.
struct TextLook {
    Color color = Color::White();
    bool bold = false;
    Color outlineColor = Color::Black();
    float outlineWidth = 0.0f;  // layout units
};

// Draws a text layout as one textured quad per glyph from the glyph atlas, each glyph from the
// first font of the chain that has it, at the pixel size the layout is shown at. Glyphs sit at
// the pen positions the layout was measured with, so lines are as wide as layout thought. Without
// fonts each character is a box.
class TextDrawer {
public:
    TextDrawer(GeometryBatch& batch, GlyphAtlas& atlas, FontLibrary& fonts)
        : batch_(batch), atlas_(atlas), fonts_(fonts) {}

    // `toWindow` maps layout units (the text box, y up) to window pixels.
    void Draw(const TextLayout& layout, const TextLook& look, const Affine2D& toWindow);

private:
    void DrawPass(const TextLayout& layout, const TextLook& look, const Affine2D& toWindow, int drawSize,
                  int outlinePixels, float glyphScale, bool outlinePass);
    void DrawBoxes(const TextLayout& layout, const TextLook& look, const Affine2D& toWindow);

    GeometryBatch& batch_;
    GlyphAtlas& atlas_;
    FontLibrary& fonts_;
};

}  // namespace engine
