/*
 * Sums glyph advances in ems and multiplies by the font size, so widths grow in step with it. Both
 * methods use the base class's estimate while no fonts are loaded.
 */
#include "engine/sdl/FontMeasurer.h"

#include "engine/render/Utf8.h"
#include "engine/sdl/FontLibrary.h"

namespace engine {

float FontMeasurer::Width(std::string_view text, float fontSize, bool bold) const {
    if (!fonts_->HasFonts()) {
        return TextMeasurer::Width(text, fontSize, bold);
    }
    float ems = 0.0f;
    size_t offset = 0;
    while (offset < text.size()) {
        ems += fonts_->Advance(Utf8::Next(text, offset), bold);
    }
    return ems * fontSize;
}

float FontMeasurer::LineHeight(float fontSize) const {
    return fonts_->HasFonts() ? fonts_->LineHeightEm() * fontSize : TextMeasurer::LineHeight(fontSize);
}

}  // namespace engine
