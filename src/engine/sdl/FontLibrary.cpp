/*
 * Opens the system's fonts through SDL_ttf, decides which face serves a code point, and turns
 * glyphs into cropped bitmaps. The constructor walks the regular chain and then the bold one, and
 * the opened faces go into one shared list that both styles refer to by index. Layout asks for
 * advances, which come from a handle fixed at one size. Drawing passes an index from FaceFor to
 * RenderGlyph, which resizes the face's second handle as needed. Lookups are const but fill
 * per-style caches on first use.
 */
#include "engine/sdl/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <system_error>

#include "engine/platform/Assert.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// The order is the search priority: the same file in two folders is taken from the earlier one,
// unless that copy fails to open.
const char* const kFontFolders[] = {
    "/usr/share/fonts/truetype/dejavu",         // Debian, Ubuntu
    "/usr/share/fonts/dejavu",                  // Fedora
    "/usr/share/fonts/TTF",                     // Arch
    "/usr/share/fonts/truetype/wqy",            // Debian, Ubuntu
    "/usr/share/fonts/wqy-microhei",            // Fedora
    "/usr/share/fonts/wenquanyi/wqy-microhei",  // Arch
    "/usr/local/share/fonts",
};

// Builds one candidate per folder without touching the disk; whether a file exists is checked in
// OpenChain.
std::vector<FontFile> Everywhere(const std::string& fileName, int faceIndex, bool syntheticBold) {
    std::vector<FontFile> files;
    for (const char* folder : kFontFolders) {
        files.push_back(FontFile{std::filesystem::path(folder) / fileName, faceIndex, syntheticBold});
    }
    return files;
}

std::vector<FontFile> Join(std::vector<FontFile> first, const std::vector<FontFile>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

// Owns two handles to the same font file, so resizing for drawing never disturbs the measurements.
// renderSize and renderOutline mirror the state of `render` and must change together with it.
struct FontLibrary::Face {
    std::string name{};
    TTF_Font* measure = nullptr;
    TTF_Font* render = nullptr;
    int renderSize = 0;
    int renderOutline = 0;

    ~Face() {
        TTF_CloseFont(measure);
        TTF_CloseFont(render);
    }
    // The drawing font set up for a pixel size and an outline width.
    TTF_Font* Sized(int pixelSize, int outlinePixels) {
        // Setting a size or an outline makes SDL_ttf drop its cached glyphs, so both are set only
        // on a change.
        if (renderSize != pixelSize) {
            TTF_SetFontSize(render, pixelSize);
            renderSize = pixelSize;
        }
        if (renderOutline != outlinePixels) {
            TTF_SetFontOutline(render, outlinePixels);
            renderOutline = outlinePixels;
        }
        return render;
    }
};

FontChain FontLibrary::DefaultChain() {
    const std::string latin = "Latin, Cyrillic and Turkish text (package fonts-dejavu-core)";
    const std::string cjk = "Chinese, Japanese and Korean text (package fonts-wqy-microhei)";
    FontChain chain;
    chain.regular = {{"DejaVu Sans", latin, Everywhere("DejaVuSans.ttf", 0, false)},
                     {"WenQuanYi Micro Hei", cjk, Everywhere("wqy-microhei.ttc", 0, false)}};
    // All the real bold paths come before the first regular one, so a bold file in the last folder
    // still wins over an emboldened regular file in the first. The CJK file is opened again as a
    // separate face because the bold style belongs to a handle.
    chain.bold = {{"DejaVu Sans Bold", latin,
                   Join(Everywhere("DejaVuSans-Bold.ttf", 0, false), Everywhere("DejaVuSans.ttf", 0, true))},
                  {"WenQuanYi Micro Hei", cjk, Everywhere("wqy-microhei.ttc", 0, true)}};
    return chain;
}

FontLibrary::FontLibrary(const FontChain& chain) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("the font library did not start: ") + TTF_GetError() +
                   "; text is drawn as boxes");
        return;
    }
    ttfStarted_ = true;
    OpenChain(chain.regular, regular_);
    OpenChain(chain.bold, bold_);
    // A style with no face borrows the other's indices, so one face may serve both while faces_
    // stays the sole owner. After both steps the two lists are either both filled or both empty.
    if (regular_.faces.empty() && !bold_.faces.empty()) {
        regular_.faces = bold_.faces;
    }
    if (bold_.faces.empty()) {
        bold_.faces = regular_.faces;
    }
    if (faces_.empty()) {
        Log::Error("no font found in the system font folders; text is drawn as boxes");
        return;
    }
    // front() is valid here: a face exists, so the borrowing above has left no style empty. The
    // earlier returns keep the default ascent and line height from the header.
    TTF_Font* primary = faces_[static_cast<size_t>(regular_.faces.front())]->measure;
    ascentEm_ = static_cast<float>(TTF_FontAscent(primary)) / kMeasureSize;
    lineHeightEm_ = static_cast<float>(TTF_FontLineSkip(primary)) / kMeasureSize;
}

FontLibrary::~FontLibrary() {
    // The fonts must close before TTF_Quit; left to member destruction, they would close after it.
    faces_.clear();
    if (ttfStarted_) {
        TTF_Quit();
    }
}

// Adds at most one face per choice, in chain order, so a style's list keeps the fallback priority.
// A candidate that is missing or does not open just passes the turn to the next.
void FontLibrary::OpenChain(const std::vector<FontChoice>& choices, Style& style) {
    for (const FontChoice& choice : choices) {
        bool opened = false;
        for (const FontFile& file : choice.candidates) {
            std::error_code error;
            // The error_code overload reports an unreadable path as false instead of throwing.
            if (!std::filesystem::is_regular_file(file.path, error)) {
                continue;
            }
            const std::string path = file.path.string();
            TTF_Font* measure = TTF_OpenFontIndex(path.c_str(), kMeasureSize, file.faceIndex);
            TTF_Font* render = TTF_OpenFontIndex(path.c_str(), kMeasureSize, file.faceIndex);
            if (measure == nullptr || render == nullptr) {
                Log::Warning("font " + path + " did not open: " + TTF_GetError());
                TTF_CloseFont(measure);
                TTF_CloseFont(render);
                continue;
            }
            const int fontStyle = file.syntheticBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
            // Both handles get the same style, so advances are measured on the same emboldened or
            // plain face that is drawn.
            TTF_SetFontStyle(measure, fontStyle);
            TTF_SetFontStyle(render, fontStyle);
            TTF_SetFontHinting(measure, TTF_HINTING_NONE);
            TTF_SetFontHinting(render, TTF_HINTING_LIGHT);
            // The index is taken before the push below, when the list's size is still the new
            // face's position.
            style.faces.push_back(static_cast<int>(faces_.size()));
            auto face = std::make_unique<Face>();
            face->name = choice.name;
            face->measure = measure;
            face->render = render;
            face->renderSize = kMeasureSize;
            faces_.push_back(std::move(face));
            opened = true;
            break;
        }
        if (!opened) {
            std::string looked;
            for (const FontFile& file : choice.candidates) {
                looked += (looked.empty() ? "" : ", ") + file.path.string();
            }
            Log::Warning("font " + choice.name + " not found (looked for " + looked + "); " +
                         choice.coverage + " shows as boxes");
        }
    }
}

// With two faces opened per chain, regular text uses indices 0 and 1 and bold text 2 and 3; a
// character found only in the second font gives 1 or 3. The fallback to the first face is cached
// too, so a missing character is searched for once per style.
int FontLibrary::FaceFor(char32_t codePoint, bool bold) const {
    const Style& style = StyleOf(bold);
    if (style.faces.empty()) {
        return -1;
    }
    if (auto found = style.faceOf.find(codePoint); found != style.faceOf.end()) {
        return found->second;
    }
    int chosen = style.faces.front();
    for (const int face : style.faces) {
        if (TTF_GlyphIsProvided32(faces_[static_cast<size_t>(face)]->measure, codePoint) != 0) {
            chosen = face;
            break;
        }
    }
    style.faceOf.emplace(codePoint, chosen);
    return chosen;
}

bool FontLibrary::Provides(char32_t codePoint, bool bold) const {
    const int face = FaceFor(codePoint, bold);
    // FaceFor also returns a face when none has the glyph, so the chosen one has to be asked
    // again.
    return face >= 0 && TTF_GlyphIsProvided32(faces_[static_cast<size_t>(face)]->measure, codePoint) != 0;
}

float FontLibrary::Advance(char32_t codePoint, bool bold) const {
    const Style& style = StyleOf(bold);
    if (auto found = style.advance.find(codePoint); found != style.advance.end()) {
        return found->second;
    }
    const int face = FaceFor(codePoint, bold);
    // Half an em stands in when there is no face or its metrics fail, and is cached like a
    // measured value. Otherwise an advance of 160 pixels at size 256 gives 0.625 em.
    float ems = 0.5f;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (face >= 0 && TTF_GlyphMetrics32(faces_[static_cast<size_t>(face)]->measure, codePoint, &minX, &maxX,
                                        &minY, &maxY, &advance) == 0) {
        ems = static_cast<float>(advance) / kMeasureSize;
    }
    style.advance.emplace(codePoint, ems);
    return ems;
}

const std::string& FontLibrary::FaceName(int face) const {
    ENGINE_ASSERT(face >= 0 && face < FaceCount(), "font face out of range");
    return faces_[static_cast<size_t>(face)]->name;
}

// Leaves `out` untouched when it returns false. The face keeps the size and outline set here until
// a later call changes them.
bool FontLibrary::RenderGlyph(char32_t codePoint, int face, int pixelSize, int outlinePixels,
                              GlyphBitmap& out) {
    ENGINE_ASSERT(face >= 0 && face < FaceCount(), "font face out of range");
    ENGINE_ASSERT(pixelSize > 0 && outlinePixels >= 0, "a glyph needs a size");
    TTF_Font* font = faces_[static_cast<size_t>(face)]->Sized(pixelSize, outlinePixels);
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        return false;
    }
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) {
        return false;
    }
    // The ink's bounds; the rest of the surface is transparent.
    SDL_LockSurface(surface);
    // The pitch counts bytes and may include padding, so the row is found on a byte pointer before
    // the cast to pixels.
    auto row = [&](int y) {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                 static_cast<ptrdiff_t>(y) * surface->pitch);
    };
    // The bounds start inverted, so a glyph without ink ends with right < left; ink in columns 2
    // to 6 gives a width of 5.
    int left = surface->w;
    int top = surface->h;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if ((row(y)[x] >> 24) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    const bool inked = right >= left;
    if (inked) {
        out.width = right - left + 1;
        out.height = bottom - top + 1;
        out.argb.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
        for (int y = 0; y < out.height; ++y) {
            // Rows are packed without the surface's padding, so the bitmap's stride equals its
            // width.
            std::copy_n(row(top + y) + left, out.width,
                        out.argb.begin() + static_cast<ptrdiff_t>(y) * out.width);
        }
        // The surface's left edge is the pen (or the glyph's left bearing when it reaches back), its
        // top the ascent above the baseline; an outline grows both by its width.
        const int baseline = TTF_FontAscent(font) - outlinePixels;
        // With minX -1, an outline of 2 and left 0, x is -3; with top 5 and baseline 18, y is -13,
        // above the baseline. A positive bearing is not added, since `left` already contains it.
        out.offset = {static_cast<float>(std::min(0, minX) - outlinePixels + left),
                      static_cast<float>(top - baseline)};
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return inked;
}

}  // namespace engine
