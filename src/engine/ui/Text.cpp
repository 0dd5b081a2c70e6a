/*
 * Holds a string and its style and turns them into a text layout on demand. Edits mark the cached
 * layout stale, and the next Layout call rebuilds it, so several edits in a row cost one build.
 * Size and outline edits copy the style and go back through SetStyle, which checks it again.
 */
#include "engine/ui/Text.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Utf8.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Text::Text(TextDef def) : Graphic(def.style.color, def.raycastTarget) {
    style_ = def.style.Checked("UI text");
    SetText(std::move(def.text));
}

void Text::SetText(std::string text) {
    text = Utf8::Shown(std::move(text), "UI text");
    if (text != text_) {
        text_ = std::move(text);
        Changed();
    }
}

// Lays the graphic's current colour over the stored style, so an edit that starts from this copy
// does not bring back an older colour.
TextStyle Text::Style() const {
    TextStyle style = style_;
    style.color = GetColor();
    return style;
}

void Text::SetStyle(const TextStyle& style) {
    style_ = style.Checked("UI text");
    SetColor(style_.color);
    Changed();
}

void Text::SetFontSize(float size) {
    TextStyle style = Style();
    style.fontSize = size;
    SetStyle(style);
}

void Text::SetOutline(Color color, float width) {
    TextStyle style = Style();
    style.outlineColor = color;
    style.outlineWidth = width;
    SetStyle(style);
}

const TextLayout& Text::Layout(glm::vec2 box) const {
    const RenderSystem& system = RenderSystem::Get();
    // The measurer's version is part of the key because glyph measures can change while text and
    // box stay the same.
    if (!layoutValid_ || box != layoutBox_ || measurerVersion_ != system.MeasurerVersion()) {
        layout_.Build(text_, style_, box, system.Measurer());
        layoutValid_ = true;
        layoutBox_ = box;
        measurerVersion_ = system.MeasurerVersion();
    }
    return layout_;
}

const TextLayout& Text::Layout() const {
    const auto* rect = GetComponent<RectTransform>();
    return Layout(rect != nullptr ? rect->GetRect().Size() : glm::vec2(0.0f));
}

float Text::PreferredHeight(float width) const {
    // Works on local copies, so the cached layout stays as it is.
    TextStyle style = style_;
    style.autoSize = false;
    TextLayout probe;
    probe.Build(text_, style, {width, 0.0f}, RenderSystem::Get().Measurer());
    return probe.size.y;
}

}  // namespace engine
