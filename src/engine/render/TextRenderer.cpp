/*
 * Keeps a checked copy of a text and its style, lays it out on demand and queues one render item
 * for it. Setters mark the layout dirty, and Layout() rebuilds it at the next read, so several
 * changes between two reads cost one Build.
 */
#include "engine/render/TextRenderer.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Utf8.h"

namespace engine {

TextRenderer::TextRenderer(TextRendererDef def) : Renderer(std::move(def.sortingLayer), def.sortingOrder) {
    SetText(std::move(def.text));
    SetStyle(def.style);
}

void TextRenderer::SetText(std::string text) {
    text = Utf8::Shown(std::move(text), "world text");
    if (text != text_) {
        text_ = std::move(text);
        layoutDirty_ = true;
    }
}

void TextRenderer::SetStyle(const TextStyle& style) {
    style_ = style.Checked("world text");
    layoutDirty_ = true;
}

void TextRenderer::SetColor(Color color) {
    // Animations set it every frame; the rest of the style was checked when it was set.
    if (!color.IsValid()) {
        Log::Error("world text: colour outside 0-1; clamped");
    }
    // The layout stays clean because the colour goes into the item from style_ in AppendTo, so a
    // colour animation never triggers a rebuild.
    style_.color = color.Clamped();
}

void TextRenderer::SetFontSize(float size) {
    TextStyle style = style_;
    style.fontSize = size;
    SetStyle(style);
}

const TextLayout& TextRenderer::Layout() const {
    const RenderSystem& system = System();
    // A new measurer version also forces a rebuild, since line widths taken from the previous
    // measurer would no longer match.
    if (layoutDirty_ || measurerVersion_ != system.MeasurerVersion()) {
        layout_.Build(text_, style_, glm::vec2(0.0f), system.Measurer());
        layoutDirty_ = false;
        measurerVersion_ = system.MeasurerVersion();
    }
    return layout_;
}

void TextRenderer::AppendTo(RenderList& list) {
    const TextLayout& layout = Layout();
    if (layout.text.empty()) {
        return;
    }
    RenderItem item = MakeItem(RenderItemKind::Text);
    item.transform = WorldPlacement();
    item.color = style_.color;
    // The item points into this renderer, so the list must be drawn before the renderer is changed
    // or destroyed.
    item.text = &layout;
    item.textStyle = &style_;
    list.items.push_back(item);
}

}  // namespace engine
