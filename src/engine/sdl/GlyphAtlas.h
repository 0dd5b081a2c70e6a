#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/GeometryBatch.h"

namespace engine {

// A glyph's picture in the atlas and where it goes: `offset` is its top-left corner from the pen
// on the baseline, in pixels, y down.
struct AtlasGlyph {
    SDL_Rect source{};
    glm::vec2 offset{0.0f};
    bool empty = true;  // a space, or a glyph that could not be drawn
};

// Rendered glyphs packed in shelves into one texture, white with alpha, so text of any colour is
// one textured quad per glyph. The texture is SDL's, or pixels in memory when our own rasteriser
// draws the frame. Each glyph is rendered once per face, pixel size and outline. The texture is
// made when the first text is drawn, a band of the full width, and grows taller as glyphs fill it;
// once at its largest and full it starts over. Before it grows or starts over `beforeChange` runs,
// which lets queued quads draw with the coordinates they were given.
class GlyphAtlas {
public:
    static constexpr int kWidth = 2048;
    static constexpr int kFirstHeight = 256;
    static constexpr int kMaxHeight = 2048;
    // Bigger text is drawn by scaling glyphs of this size.
    static constexpr int kMaxPixelSize = 192;
    static constexpr int kMaxOutline = 16;

    GlyphAtlas(SDL_Renderer* renderer, FontLibrary& fonts, bool inMemory);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Makes the texture on first use; false when there is none (text is then drawn as boxes).
    bool Prepare();
    // Rendering problems give an empty glyph. May grow the texture: take Binding() and
    // TexelSize() afresh after each call.
    const AtlasGlyph& Get(char32_t codePoint, int face, int pixelSize, int outlinePixels);
    BatchTexture Binding() const { return {texture_, inMemory_ ? &pixels_ : nullptr}; }
    // Texture coordinates of one texel.
    glm::vec2 TexelSize() const { return {1.0f / kWidth, 1.0f / static_cast<float>(std::max(height_, 1))}; }
    int Height() const { return height_; }
    void SetBeforeChange(std::function<void()> callback) { beforeChange_ = std::move(callback); }

private:
    AtlasGlyph Render(char32_t codePoint, int face, int pixelSize, int outlinePixels);
    bool Place(int width, int height, SDL_Rect& where);
    // A taller texture: in memory the glyphs stay where they are; SDL's texture is made anew and
    // its glyphs are rendered again when next drawn.
    bool Grow(int height);
    static void Clear(SDL_Texture* texture, int height);
    void Reset();

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    SDL_Texture* texture_ = nullptr;
    bool inMemory_ = false;
    bool failed_ = false;
    int height_ = 0;
    PixelImage pixels_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    std::function<void()> beforeChange_;
    GlyphBitmap bitmap_;  // reused for every glyph rendered
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace engine
