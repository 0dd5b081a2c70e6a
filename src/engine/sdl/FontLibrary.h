#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// One glyph's picture: white with alpha, rows top to bottom, cut to its ink.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb{};
    glm::vec2 offset{0.0f};  // its top-left corner from the pen on the baseline, pixels, y down
};

// One font file that may be installed; the first candidate of a choice that opens is used.
struct FontFile {
    std::filesystem::path path{};
    int faceIndex = 0;           // inside a collection (.ttc)
    bool syntheticBold = false;  // embolden a regular face where there is no bold one
};
struct FontChoice {
    std::string name{};
    std::string coverage{};  // what is missing without it, for the log
    std::vector<FontFile> candidates{};
};
// The faces tried for each code point, in order, for regular and for bold text.
struct FontChain {
    std::vector<FontChoice> regular{};
    std::vector<FontChoice> bold{};
};

// The system fonts the window draws text with, picked per code point through a fallback chain so
// mixed text works: by default DejaVu Sans (Latin, Cyrillic, Greek, Turkish) and then WenQuanYi
// Micro Hei (Chinese, Japanese, Korean), from the usual Linux font folders. A missing font is
// logged with what it covers; with no font at all text is drawn as boxes.
class FontLibrary {
public:
    // Advances are measured at this pixel size and scaled, so layout never depends on hinting.
    static constexpr int kMeasureSize = 256;

    static FontChain DefaultChain();

    explicit FontLibrary(const FontChain& chain = DefaultChain());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool HasFonts() const { return !faces_.empty(); }
    int FaceCount() const { return static_cast<int>(faces_.size()); }
    const std::string& FaceName(int face) const;

    // The face that draws a code point: the first of the chain that has it, else the first face
    // (which draws its missing-glyph box); -1 without fonts.
    int FaceFor(char32_t codePoint, bool bold) const;
    // Whether any face has a real glyph for it.
    bool Provides(char32_t codePoint, bool bold) const;
    // Horizontal advance in ems.
    float Advance(char32_t codePoint, bool bold) const;
    float AscentEm() const { return ascentEm_; }
    float LineHeightEm() const { return lineHeightEm_; }

    // Draws a glyph of a face at a pixel size, with an outline of so many pixels (0: none) in
    // place of the glyph. False when there is nothing to draw (a space, a glyph that fails).
    bool RenderGlyph(char32_t codePoint, int face, int pixelSize, int outlinePixels, GlyphBitmap& out);

private:
    struct Face;
    struct Style {
        std::vector<int> faces{};
        mutable std::unordered_map<char32_t, int> faceOf{};
        mutable std::unordered_map<char32_t, float> advance{};
    };
    void OpenChain(const std::vector<FontChoice>& choices, Style& style);
    const Style& StyleOf(bool bold) const { return bold ? bold_ : regular_; }

    std::vector<std::unique_ptr<Face>> faces_;
    Style regular_;
    Style bold_;
    float ascentEm_ = 0.93f;
    float lineHeightEm_ = 1.2f;
    bool ttfStarted_ = false;
};

}  // namespace engine
