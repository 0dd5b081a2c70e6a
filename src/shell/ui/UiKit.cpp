/*
 * Builds the parts of a screen as objects under a parent. The rect helpers describe where a part
 * sits, MakeGroup creates the object with its rect, and the image and text makers add one visible
 * component to such a group. Buttons, localised texts and sliders are put together from these in
 * turn. The makers of visible parts return the component, so callers reach the object through it.
 */
#include "shell/ui/UiKit.h"

#include "engine/ui/Canvas.h"
#include "shell/language/InTextLanguage.h"
#include "shell/text/StringTable.h"

namespace shell::ui {

using engine::GameObject;
using engine::RectTransformDef;

// Both anchors in one point give a fixed size, and the centred pivot makes the position that of
// the middle: a 380 high part at -230 from the top anchor spans 40 to 420 below the parent's top.
RectTransformDef At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return RectTransformDef{.anchorMin = anchor,
                            .anchorMax = anchor,
                            .pivot = {0.5f, 0.5f},
                            .anchoredPosition = position,
                            .sizeDelta = size};
}

RectTransformDef Centered(glm::vec2 position, glm::vec2 size) {
    return At({0.5f, 0.5f}, position, size);
}

// Anchors in opposite corners and no size difference: the part takes its parent's exact size and
// follows it when that changes.
RectTransformDef Fill() {
    return RectTransformDef{.anchorMin = {0, 0},
                            .anchorMax = {1, 1},
                            .pivot = {0.5f, 0.5f},
                            .anchoredPosition = {0, 0},
                            .sizeDelta = {0, 0}};
}

// Has no parent, so it stands at the root of its own tree.
GameObject* MakeCanvas(std::string name, int sortOrder) {
    GameObject* canvas = GameObject::Create(std::move(name));
    canvas->AddComponent<engine::Canvas>(engine::CanvasDef{.sortOrder = sortOrder});
    return canvas;
}

// Images, texts and sliders go through here, so their rect is in place before their own component
// is added.
GameObject* MakeGroup(GameObject* parent, std::string name, const RectTransformDef& rect) {
    GameObject* group = GameObject::Create(std::move(name), parent);
    group->AddComponent<engine::RectTransform>(rect);
    return group;
}

engine::Image* MakeImage(GameObject* parent, std::string name, const RectTransformDef& rect,
                         engine::Color color, std::string sprite) {
    GameObject* object = MakeGroup(parent, std::move(name), rect);
    return object->AddComponent<engine::Image>(engine::ImageDef{.sprite = std::move(sprite), .color = color});
}

engine::Text* MakeText(GameObject* parent, std::string name, const RectTransformDef& rect, std::string text,
                       float fontSize, engine::Color color, engine::TextAnchor alignment, bool bold) {
    GameObject* object = MakeGroup(parent, std::move(name), rect);
    engine::TextStyle style;
    style.fontSize = fontSize;
    style.color = color;
    style.alignment = alignment;
    style.bold = bold;
    style.autoSize = true;
    // Auto-sizing may shrink a long text, at most to half the asked size: 48 goes down to 24.
    style.minFontSize = fontSize * 0.5f;
    return object->AddComponent<engine::Text>(engine::TextDef{.text = std::move(text), .style = style});
}

engine::Text* MakeLocalText(GameObject* parent, std::string name, const RectTransformDef& rect,
                            std::string_view key, float fontSize, engine::Color color,
                            engine::TextAnchor alignment, bool bold) {
    // The shared table lives until the program ends, so the reference stays good; an unknown key
    // gives a row that shows the key.
    const StringTable::Row& row = StringTable::Game().Get(key);
    // Shown in English until the language is applied when the text starts.
    engine::Text* text = MakeText(parent, std::move(name), rect, row[1], fontSize, color, alignment, bold);
    text->GetGameObject().AddComponent<InTextLanguage>()->SetAll(row);
    return text;
}

engine::Button* MakeButton(GameObject* parent, std::string name, const RectTransformDef& rect,
                           engine::Color color, std::string_view labelKey, std::function<void()> onClick,
                           float fontSize, engine::Color labelColor) {
    engine::Image* background = MakeImage(parent, std::move(name), rect, color);
    GameObject& object = background->GetGameObject();
    engine::Button* button = object.AddComponent<engine::Button>();
    // An empty function would throw when called, so it is left out.
    if (onClick) {
        button->onClick.push_back(std::move(onClick));
    }
    // A Back or Close button is the way out of its screen for Esc and the pad's east button.
    button->SetCancel(labelKey == "ButtonBack" || labelKey == "ButtonClose");
    // Without a key there is no label child and no lookup, which would log a missing text. The
    // label keeps 16 units free at the left and right and 8 above and below.
    if (!labelKey.empty()) {
        MakeLocalText(&object, "Label",
                      RectTransformDef{.anchorMin = {0, 0},
                                       .anchorMax = {1, 1},
                                       .pivot = {0.5f, 0.5f},
                                       .anchoredPosition = {0, 0},
                                       .sizeDelta = {-32, -16}},
                      labelKey, fontSize, labelColor, engine::TextAnchor::MiddleCenter, true);
    }
    return button;
}

engine::Slider* MakeSlider(GameObject* parent, std::string name, const RectTransformDef& rect,
                           const engine::SliderDef& def, engine::Color fill) {
    GameObject* root = MakeGroup(parent, std::move(name), rect);
    MakeImage(root, "Track",
              RectTransformDef{.anchorMin = {0, 0.5f},
                               .anchorMax = {1, 0.5f},
                               .pivot = {0.5f, 0.5f},
                               .anchoredPosition = {0, 0},
                               .sizeDelta = {0, 24}},
              Palette::InkSoft.WithAlpha(0.35f));
    GameObject* fillArea = MakeGroup(root, "Fill Area",
                                     RectTransformDef{.anchorMin = {0, 0.5f},
                                                      .anchorMax = {1, 0.5f},
                                                      .pivot = {0.5f, 0.5f},
                                                      .anchoredPosition = {0, 0},
                                                      .sizeDelta = {0, 24}});
    engine::Image* fillImage = MakeImage(fillArea, "Fill", Fill(), fill);
    GameObject* handleArea = MakeGroup(root, "Handle Area", Fill());
    // As wide as the slider is high, which makes the knob round: a 60 high slider gets a 60 by 60
    // handle. This needs a rect of fixed height, since a stretched one holds a difference in
    // sizeDelta.y.
    engine::Image* handle = MakeImage(handleArea, "Handle",
                                      RectTransformDef{.anchorMin = {0, 0},
                                                       .anchorMax = {0, 1},
                                                       .pivot = {0.5f, 0.5f},
                                                       .anchoredPosition = {0, 0},
                                                       .sizeDelta = {rect.sizeDelta.y, 0}},
                                      Palette::White, "Knob");
    // The caller's definition is const and the parts exist only now, so a copy carries them; a
    // fill or handle set in the original is replaced.
    engine::SliderDef withParts = def;
    withParts.fillRect = fillImage->GetComponent<engine::RectTransform>();
    withParts.handleRect = handle->GetComponent<engine::RectTransform>();
    engine::Slider* slider = root->AddComponent<engine::Slider>(withParts);
    slider->SetTargetGraphic(handle);
    return slider;
}

}  // namespace shell::ui
