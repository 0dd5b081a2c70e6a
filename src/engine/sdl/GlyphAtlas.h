#pragma once

#include <SDL.h>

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
// draws the frame. Each glyph is rendered once per face, pixel size and outline; when
// the texture is full it starts over (after `beforeReset`, which lets queued quads draw first).
class GlyphAtlas {
public:
    static constexpr int kSize = 2048;
    // Bigger text is drawn by scaling glyphs of this size.
    static constexpr int kMaxPixelSize = 192;
    static constexpr int kMaxOutline = 16;

    GlyphAtlas(SDL_Renderer* renderer, FontLibrary& fonts, bool inMemory);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Never null once the atlas has a texture; rendering problems give an empty glyph.
    const AtlasGlyph& Get(char32_t codePoint, int face, int pixelSize, int outlinePixels);
    BatchTexture Binding() const { return {texture_, inMemory_ ? &pixels_ : nullptr}; }
    bool IsReady() const { return texture_ != nullptr || inMemory_; }
    void SetBeforeReset(std::function<void()> callback) { beforeReset_ = std::move(callback); }

private:
    AtlasGlyph Render(char32_t codePoint, int face, int pixelSize, int outlinePixels);
    bool Place(int width, int height, SDL_Rect& where);
    void Reset();

    FontLibrary& fonts_;
    SDL_Texture* texture_ = nullptr;
    bool inMemory_ = false;
    PixelImage pixels_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    std::function<void()> beforeReset_;
    GlyphBitmap bitmap_;  // reused for every glyph rendered
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace engine
