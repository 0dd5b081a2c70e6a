#pragma once

#include <string_view>

namespace engine {

// How wide text is. The window backend installs one that asks its fonts; without it (headless,
// tests) the estimate below is used: wide CJK characters one em, spaces 0.28 em, the rest 0.55 em.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Advance of well-formed UTF-8 text at a font size, in the font size's units.
    virtual float Width(std::string_view text, float fontSize, bool bold) const;
    // Distance between two baselines.
    virtual float LineHeight(float fontSize) const { return 1.2f * fontSize; }

    // Han, kana, Hangul and full-width forms: one em wide, and a line may break around them.
    static bool IsWide(char32_t codePoint);
};

}  // namespace engine
