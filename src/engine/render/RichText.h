#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

// A run of shown text in one colour. An untagged run takes the text's own colour; a tagged run
// takes its tag's colour, faded by the text's alpha.
struct TextSpan {
    uint32_t begin = 0;  // bytes into the shown text
    uint32_t end = 0;
    bool tagged = false;
    Color tagColor{};

    Color FinalColor(const Color& textColor) const {
        return tagged ? tagColor.WithAlpha(tagColor.a * textColor.a) : textColor;
    }
};

// Colour tags: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>, nested. A tag that is malformed
// or has no partner is shown as plain text.
class RichText {
public:
    struct Parsed {
        std::string text{};             // tags removed
        std::vector<TextSpan> spans{};  // cover the text end to end, in order
    };
    static void Parse(std::string_view source, Parsed& out);
    // The source as one untagged run.
    static void Plain(std::string_view source, Parsed& out);
};

}  // namespace engine
