/*
 * Draws laid-out text into a geometry batch, walking each line's UTF-8 characters with a pen in
 * layout units. Draw works out the pixel size and the atlas size to use, then runs DrawPass once
 * for the outline, if there is one, and once for the fill. If there are no fonts or the atlas
 * cannot be prepared, DrawBoxes draws hollow boxes instead. Both routes map their corners through
 * `toWindow`, whose y axis points down on screen while layout y points up.
 */
#include "engine/sdl/TextDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextLayout.h"
#include "engine/render/TextMeasurer.h"
#include "engine/render/Utf8.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/GeometryBatch.h"
#include "engine/sdl/GlyphAtlas.h"

namespace engine {

namespace {

// Upright text has layout x running right and layout y running up, which is negative y in the
// window; rotated or mirrored text fails the test.
bool AxisAligned(const Affine2D& t) {
    return std::abs(t.xAxis.y) < 1e-4f && std::abs(t.yAxis.x) < 1e-4f && t.xAxis.x > 0.0f && t.yAxis.y < 0.0f;
}

// Corners come in the order top left, top right, bottom right, bottom left, to match the texture
// coordinates. `texel` is the size of one atlas pixel in texture space: in an atlas 512 wide, x =
// 64 becomes u = 0.125.
void Quad(GeometryBatch& batch, const glm::vec2 corners[4], const SDL_Rect& source, glm::vec2 texel,
          SDL_Color color) {
    const float u0 = static_cast<float>(source.x) * texel.x;
    const float v0 = static_cast<float>(source.y) * texel.y;
    const float u1 = static_cast<float>(source.x + source.w) * texel.x;
    const float v1 = static_cast<float>(source.y + source.h) * texel.y;
    SDL_Vertex* out = nullptr;
    const uint32_t first = batch.AddVertices(4, out);
    out[0] = SDL_Vertex{{corners[0].x, corners[0].y}, color, {u0, v0}};
    out[1] = SDL_Vertex{{corners[1].x, corners[1].y}, color, {u1, v0}};
    out[2] = SDL_Vertex{{corners[2].x, corners[2].y}, color, {u1, v1}};
    out[3] = SDL_Vertex{{corners[3].x, corners[3].y}, color, {u0, v1}};
    batch.AddTriangle(first, first + 1, first + 2);
    batch.AddTriangle(first, first + 2, first + 3);
}

}  // namespace

void TextDrawer::Draw(const TextLayout& layout, const TextLook& look, const Affine2D& toWindow) {
    if (layout.text.empty() || layout.fontSize <= 0.0f) {
        return;
    }
    const float pixels = layout.fontSize * glm::length(toWindow.yAxis);
    // The negated test also stops a NaN size.
    if (!(pixels >= 1.0f)) {
        return;  // smaller than a pixel: nothing to read
    }
    if (!fonts_.HasFonts() || !atlas_.Prepare()) {
        DrawBoxes(layout, look, toWindow);
        return;
    }
    const int pixelSize = static_cast<int>(std::lround(pixels));
    const int drawSize = std::min(pixelSize, GlyphAtlas::kMaxPixelSize);
    // Makes up for rounding and for the atlas size limit: text of 24.5 pixels drawn from size 25
    // glyphs is scaled by 0.98.
    const float glyphScale = pixels / static_cast<float>(drawSize);
    batch_.Use(atlas_.Binding());
    if (look.outlineWidth > 0.0f && look.outlineColor.a > 0.0f) {
        // The width is converted to atlas pixels, because the glyph quad is scaled by `glyphScale`
        // afterwards. A thin outline still gets one pixel.
        const float outline = look.outlineWidth * glm::length(toWindow.yAxis) / glyphScale;
        const int outlinePixels = std::max(1, static_cast<int>(std::lround(outline)));
        // The outline pass covers the whole text before any fill, so no glyph's outline lands on
        // its neighbour's fill.
        DrawPass(layout, look, toWindow, drawSize, outlinePixels, glyphScale, true);
    }
    DrawPass(layout, look, toWindow, drawSize, 0, glyphScale, false);
}

void TextDrawer::DrawPass(const TextLayout& layout, const TextLook& look, const Affine2D& toWindow,
                          int drawSize, int outlinePixels, float glyphScale, bool outlinePass) {
    const std::string_view text(layout.text);
    // Whole-pixel placement copies glyphs at their atlas size, so it requires a scale of exactly
    // 1.
    const bool aligned = AxisAligned(toWindow) && glyphScale == 1.0f;
    // Window pixels per layout unit along each axis, to turn glyph pixels back into layout units.
    const float perUnitX = glm::length(toWindow.xAxis);
    const float perUnitY = glm::length(toWindow.yAxis);
    const float ascent = fonts_.AscentEm() * layout.fontSize;
    const SDL_Color outlineColor = ToSdlColor(look.outlineColor);
    // Kept across lines because byte offsets keep rising through the text, so the search moves
    // forward and does not restart for each character.
    size_t span = 0;
    for (const TextLine& line : layout.lines) {
        float pen = line.position.x;
        // The line's position is its top, and with y up the baseline lies below it by the ascent.
        const float baseline = line.position.y - ascent;
        size_t offset = line.begin;
        while (offset < line.end) {
            const size_t start = offset;
            const char32_t c = Utf8::Next(text, offset);
            // Stops at the last span, so characters after its end still take their colour from it.
            while (span + 1 < layout.spans.size() && layout.spans[span].end <= start) {
                ++span;
            }
            // The advance comes from the layout's font size and not from the rounded atlas size,
            // so the pen does not drift and both passes place glyphs alike.
            const float advance = fonts_.Advance(c, look.bold) * layout.fontSize;
            const int face = fonts_.FaceFor(c, look.bold);
            if (c == U' ' || face < 0) {
                pen += advance;
                continue;
            }
            const AtlasGlyph& glyph = atlas_.Get(c, face, drawSize, outlinePixels);
            batch_.Use(atlas_.Binding());  // a grown atlas may be a new texture
            if (!glyph.empty) {
                SDL_Color color = outlineColor;
                if (!outlinePass) {
                    color = ToSdlColor(span < layout.spans.size() ? layout.spans[span].FinalColor(look.color)
                                                                  : look.color);
                }
                glm::vec2 corners[4];
                const glm::vec2 size(static_cast<float>(glyph.source.w), static_cast<float>(glyph.source.h));
                if (aligned) {
                    // Whole pixels keep glyphs sharp on screen.
                    const glm::vec2 origin = glm::round(toWindow.Apply({pen, baseline})) + glyph.offset;
                    corners[0] = origin;
                    corners[1] = origin + glm::vec2(size.x, 0.0f);
                    corners[2] = origin + size;
                    corners[3] = origin + glm::vec2(0.0f, size.y);
                } else {
                    // Glyph offsets and sizes are in atlas pixels with y down, so they are scaled,
                    // divided into layout units and subtracted in y. At 2 window pixels per unit
                    // and scale 1, a glyph 12 pixels wide covers 6 units.
                    const glm::vec2 topLeft{pen + glyph.offset.x * glyphScale / perUnitX,
                                            baseline - glyph.offset.y * glyphScale / perUnitY};
                    const glm::vec2 extent{size.x * glyphScale / perUnitX, size.y * glyphScale / perUnitY};
                    corners[0] = toWindow.Apply(topLeft);
                    corners[1] = toWindow.Apply(topLeft + glm::vec2(extent.x, 0.0f));
                    corners[2] = toWindow.Apply(topLeft + glm::vec2(extent.x, -extent.y));
                    corners[3] = toWindow.Apply(topLeft + glm::vec2(0.0f, -extent.y));
                }
                Quad(batch_, corners, glyph.source, atlas_.TexelSize(), color);
            }
            pen += advance;
        }
    }
}

void TextDrawer::DrawBoxes(const TextLayout& layout, const TextLook& look, const Affine2D& toWindow) {
    // Widths are estimated here, as this path also runs when there are no fonts to ask. The
    // outline and the span colours are not used.
    const TextMeasurer estimate;
    const std::string_view text(layout.text);
    const float em = layout.fontSize;
    const SDL_Color color = ToSdlColor(look.color);
    // The bars are plain coloured geometry without texture coordinates, hence the empty binding.
    batch_.Use({});
    for (const TextLine& line : layout.lines) {
        float pen = line.position.x;
        const float baseline = line.position.y - 0.8f * em;
        size_t offset = line.begin;
        while (offset < line.end) {
            const size_t start = offset;
            const char32_t c = Utf8::Next(text, offset);
            // The slice holds just the bytes of the character decoded above, so one of several
            // bytes still gives one box.
            const float advance = estimate.Width(text.substr(start, offset - start), em, look.bold);
            if (c != U' ') {
                // A hollow box where the glyph would be: four thin bars.
                const float left = pen + 0.08f * em;
                const float right = pen + advance - 0.08f * em;
                const float top = baseline + 0.7f * em;
                const float bar = 0.07f * em;
                // Each bar is stored as left, bottom, right, top. At an em of 10 the box is 7
                // high, its bars are 0.7 thick and it keeps 0.8 clear on either side of the
                // advance.
                const glm::vec4 bars[4] = {{left, baseline, right, baseline + bar},
                                           {left, top - bar, right, top},
                                           {left, baseline, left + bar, top},
                                           {right - bar, baseline, right, top}};
                for (const glm::vec4& b : bars) {
                    const uint32_t first = batch_.AddVertex(toWindow.Apply({b.x, b.y}), color);
                    batch_.AddVertex(toWindow.Apply({b.z, b.y}), color);
                    batch_.AddVertex(toWindow.Apply({b.z, b.w}), color);
                    batch_.AddVertex(toWindow.Apply({b.x, b.w}), color);
                    batch_.AddTriangle(first, first + 1, first + 2);
                    batch_.AddTriangle(first, first + 2, first + 3);
                }
            }
            pen += advance;
        }
    }
}

}  // namespace engine
