/*
 * Get looks a glyph up by a packed key; when it is missing, the font library renders it into a
 * shared bitmap, Place finds room on a shelf and the pixels are copied there, into our own image
 * or a static SDL texture. When room runs out the atlas grows or starts over, which can drop
 * cached glyphs, so a returned reference or rectangle must not be kept across later calls.
 */
#include "engine/sdl/GlyphAtlas.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/sdl/FontLibrary.h"

namespace engine {

namespace {

// Free texels right of and below each glyph, so linear sampling at its edge does not pick up a
// neighbour.
constexpr int kPadding = 1;

// Bit fields side by side: code point from bit 0 (21 bits cover Unicode), face from 21, pixel size
// from 29, outline from 45.
uint64_t Key(char32_t codePoint, int face, int pixelSize, int outlinePixels) {
    return static_cast<uint64_t>(codePoint) | (static_cast<uint64_t>(face) << 21) |
           (static_cast<uint64_t>(pixelSize) << 29) | (static_cast<uint64_t>(outlinePixels) << 45);
}

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, FontLibrary& fonts, bool inMemory)
    : renderer_(renderer), fonts_(fonts), inMemory_(inMemory) {}

// Tries once: after a failed first Grow, failed_ stays set and every glyph comes out empty.
bool GlyphAtlas::Prepare() {
    if (height_ == 0 && !failed_) {
        failed_ = !Grow(kFirstHeight);
    }
    return !failed_;
}

bool GlyphAtlas::Grow(int height) {
    if (inMemory_) {
        // Rows are added below, so every glyph keeps its place.
        pixels_.width = kWidth;
        pixels_.height = height;
        pixels_.argb.resize(static_cast<size_t>(kWidth) * static_cast<size_t>(height), 0u);  // transparent
        height_ = height;
        return true;
    }
    // The new texture is made before the old one goes, so a failure here leaves the old atlas
    // usable.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, height);
    if (texture == nullptr) {
        Log::Error(std::string("no texture for text: ") + SDL_GetError() +
                   (height_ == 0 ? "; text is drawn as boxes" : "; glyphs are drawn again"));
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Texture memory starts undefined; scaled glyphs sample their transparent border.
    Clear(texture, height);
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
    texture_ = texture;
    height_ = height;
    // The old pixels are not copied over, so cached rectangles would point at blank texels.
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    return true;
}

GlyphAtlas::~GlyphAtlas() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
}

const AtlasGlyph& GlyphAtlas::Get(char32_t codePoint, int face, int pixelSize, int outlinePixels) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    outlinePixels = std::clamp(outlinePixels, 0, kMaxOutline);
    const uint64_t key = Key(codePoint, face, pixelSize, outlinePixels);
    if (auto found = glyphs_.find(key); found != glyphs_.end()) {
        return found->second;
    }
    // Stored only after Render returns, since Render can clear glyphs_ on its way. Empty results
    // are stored too, so a failing glyph is not tried again on every call.
    const AtlasGlyph glyph = Render(codePoint, face, pixelSize, outlinePixels);
    return glyphs_.emplace(key, glyph).first->second;
}

AtlasGlyph GlyphAtlas::Render(char32_t codePoint, int face, int pixelSize, int outlinePixels) {
    AtlasGlyph glyph;
    if (!Prepare() || face < 0 || face >= fonts_.FaceCount() ||
        !fonts_.RenderGlyph(codePoint, face, pixelSize, outlinePixels, bitmap_)) {
        return glyph;
    }
    SDL_Rect where{};
    if (!Place(bitmap_.width, bitmap_.height, where)) {
        return glyph;
    }
    if (inMemory_) {
        for (int row = 0; row < where.h; ++row) {
            std::copy_n(bitmap_.argb.data() + static_cast<size_t>(row) * static_cast<size_t>(where.w),
                        where.w, pixels_.argb.data() + static_cast<size_t>(where.y + row) * kWidth + where.x);
        }
    } else {
        SDL_UpdateTexture(texture_, &where, bitmap_.argb.data(), bitmap_.width * 4);
    }
    glyph.source = where;
    glyph.offset = bitmap_.offset;
    glyph.empty = false;
    return glyph;
}

bool GlyphAtlas::Place(int width, int height, SDL_Rect& where) {
    const int paddedWidth = width + kPadding;
    const int paddedHeight = height + kPadding;
    if (paddedWidth > kWidth || paddedHeight > kMaxHeight) {
        return false;
    }
    // At most: growing to the largest size, then starting over once.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // With shelfX_ at 2000, a 60 pixel glyph needs 61 and 2061 passes 2048, so it opens a new
        // shelf below the tallest glyph of this one.
        if (shelfX_ + paddedWidth > kWidth) {
            shelfY_ += shelfHeight_;
            shelfX_ = 0;
            shelfHeight_ = 0;
        }
        if (shelfY_ + paddedHeight <= height_) {
            where = SDL_Rect{shelfX_, shelfY_, width, height};
            shelfX_ += paddedWidth;
            shelfHeight_ = std::max(shelfHeight_, paddedHeight);
            return true;
        }
        if (beforeChange_) {
            beforeChange_();
        }
        // From 256 the height goes to 512, 1024 and 2048; after that, or when Grow fails, the same
        // space is emptied and reused.
        if (height_ >= kMaxHeight || !Grow(std::min(height_ * 2, kMaxHeight))) {
            Reset();
        }
    }
    return false;
}

void GlyphAtlas::Clear(SDL_Texture* texture, int height) {
    // One band of zeros, 512 KiB, is uploaded repeatedly instead of holding up to 16 MiB for the
    // full height.
    constexpr int kBand = 64;
    const std::vector<uint32_t> clear(static_cast<size_t>(kWidth) * kBand, 0u);
    for (int y = 0; y < height; y += kBand) {
        const SDL_Rect band{0, y, kWidth, std::min(kBand, height - y)};
        SDL_UpdateTexture(texture, &band, clear.data(), kWidth * 4);
    }
}

void GlyphAtlas::Reset() {
    glyphs_.clear();
    // What the old glyphs left around the new ones' places would show as faint boxes when sampled.
    if (inMemory_) {
        std::fill(pixels_.argb.begin(), pixels_.argb.end(), 0u);
    } else if (texture_ != nullptr) {
        Clear(texture_, height_);
    }
    shelfX_ = 0;
    shelfY_ = 0;
    shelfHeight_ = 0;
    Log::Info("text atlas full; glyphs are drawn again");
}

}  // namespace engine
