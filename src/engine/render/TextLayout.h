#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/RichText.h"

namespace engine {

class TextMeasurer;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// How a text looks. Sizes are in the units of the place it is drawn: canvas units for UI text,
// world units for world text.
struct TextStyle {
    float fontSize = 36.0f;
    Color color = Color::White();
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Break lines between words at the box's width (never for a box of no width), after shrinking
    // down to three quarters of the size (with auto-size: or minFontSize, if larger) has not made it
    // fit on one line.
    bool wrap = true;
    bool richText = true;  // parse colour tags
    // Shrinks the font, a unit at a time, from fontSize down to minFontSize until the text fits
    // (without it, a text too big for its box shrinks at most to three quarters of its size).
    bool autoSize = false;
    float minFontSize = 10.0f;
    float lineSpacing = 1.0f;
    Color outlineColor = Color::Black();
    float outlineWidth = 0.0f;  // 0: no outline

    // A copy with bad values (NaN, sizes not above 0, colours outside 0-1) logged and repaired;
    // `owner` names the text in the log.
    TextStyle Checked(std::string_view owner) const;
};

// One laid-out line: bytes [begin, end) of the shown text, placed in the box's frame (its min
// corner at 0, 0, y up) by the left end of the line's top edge.
struct TextLine {
    uint32_t begin = 0;
    uint32_t end = 0;
    glm::vec2 position{0.0f};
    float width = 0.0f;
};

// A text broken into lines and aligned in its box, ready to draw: the backend draws each line's
// bytes at its position, colouring the parts by the spans.
struct TextLayout {
    std::string text{};  // shown text, colour tags removed
    std::vector<TextSpan> spans{};
    std::vector<TextLine> lines{};
    float fontSize = 0.0f;  // after auto-size
    float lineHeight = 0.0f;
    glm::vec2 size{0.0f};  // of the block of lines
    bool fits = true;      // inside the box (always true for a box of no size); a too long word does not

    void Build(std::string_view source, const TextStyle& style, glm::vec2 box, const TextMeasurer& measurer);

    // Marks that never start a line (closing punctuation, CJK and Latin) and that never end one.
    static bool ClosesLine(char32_t codePoint);
    static bool OpensLine(char32_t codePoint);

private:
    void BreakLines(bool wrap, float fontSize, bool bold, float boxWidth, const TextMeasurer& measurer);
    void BreakParagraph(size_t begin, size_t end, bool wrap, float fontSize, bool bold, float boxWidth,
                        const TextMeasurer& measurer);
    void Place(const TextStyle& style, glm::vec2 box);
};

}  // namespace engine
