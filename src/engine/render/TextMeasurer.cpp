#include "engine/render/TextMeasurer.h"

#include "engine/render/Utf8.h"

namespace engine {

bool TextMeasurer::IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) ||  // Hangul Jamo
           (c >= 0x2E80 && c <= 0x303E) ||  // CJK radicals, punctuation
           (c >= 0x3041 && c <= 0x33FF) ||  // kana, CJK symbols
           (c >= 0x3400 && c <= 0x4DBF) ||  // CJK extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||  // CJK unified ideographs
           (c >= 0xA960 && c <= 0xA97F) ||  // Hangul Jamo extended
           (c >= 0xAC00 && c <= 0xD7A3) ||  // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
           (c >= 0xFF00 && c <= 0xFF60) ||  // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

float TextMeasurer::Width(std::string_view text, float fontSize, bool bold) const {
    float ems = 0.0f;
    size_t offset = 0;
    while (offset < text.size()) {
        const char32_t c = Utf8::Next(text, offset);
        ems += c == U' ' ? 0.28f : (IsWide(c) ? 1.0f : 0.55f);
    }
    return ems * fontSize * (bold ? 1.05f : 1.0f);
}

}  // namespace engine
