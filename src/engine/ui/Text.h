#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct TextDef {
    std::string text{};
    TextStyle style{};           // its colour is the graphic's colour
    bool raycastTarget = false;  // labels let pointers through to what they label
};

// Text laid out in its rect: wrapped at the rect's width, aligned 9 ways, optionally shrunk to fit,
// with colour tags and an outline. Sizes are canvas units.
class Text : public Graphic {
public:
    explicit Text(TextDef def = {});

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // The style with the current colour.
    TextStyle Style() const;
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetOutline(Color color, float width);

    // The layout for a box of this size; kept until the text, style, box or fonts change.
    const TextLayout& Layout(glm::vec2 box) const;
    // The layout in the element's current rect.
    const TextLayout& Layout() const;
    // Height of the text wrapped at a width, at the style's font size.
    float PreferredHeight(float width) const;

private:
    void Changed() { layoutValid_ = false; }

    std::string text_;
    TextStyle style_;
    mutable TextLayout layout_;
    mutable bool layoutValid_ = false;
    mutable glm::vec2 layoutBox_{-1.0f};
    mutable uint64_t measurerVersion_ = 0;
};

}  // namespace engine
