#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

struct TextRendererDef {
    std::string text{};
    // World units; centred on the object unless told otherwise, one line per "\n".
    TextStyle style{.fontSize = 0.5f, .alignment = TextAnchor::MiddleCenter, .wrap = false};
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
};

// Text drawn in the world at its object (floating "+1" labels), aligned around the object's
// position, with the same colour tags as UI text.
class TextRenderer : public Renderer {
public:
    explicit TextRenderer(TextRendererDef def = {});

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    Color GetColor() const { return style_.color; }
    void SetColor(Color color);
    void SetFontSize(float size);

    const TextLayout& Layout() const;

    void AppendTo(RenderList& list) override;

private:
    std::string text_;
    TextStyle style_;
    mutable TextLayout layout_;
    mutable bool layoutDirty_ = true;
    mutable uint64_t measurerVersion_ = 0;
};

}  // namespace engine
