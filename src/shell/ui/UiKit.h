#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

// The game's screens are built from these few pieces, so they share one look: rounded cards on a
// deep background, bright rounded buttons, large type that a finger and a couch can both read.
namespace shell::ui {

struct Palette {
    static constexpr engine::Color Background = engine::Color::FromBytes(36, 26, 74);
    static constexpr engine::Color BackgroundLight = engine::Color::FromBytes(62, 46, 120);
    static constexpr engine::Color Card = engine::Color::FromBytes(255, 248, 236);
    static constexpr engine::Color Ink = engine::Color::FromBytes(43, 35, 64);
    static constexpr engine::Color InkSoft = engine::Color::FromBytes(110, 100, 140);
    static constexpr engine::Color Primary = engine::Color::FromBytes(255, 138, 31);
    static constexpr engine::Color Secondary = engine::Color::FromBytes(60, 141, 222);
    static constexpr engine::Color Good = engine::Color::FromBytes(46, 184, 92);
    static constexpr engine::Color Danger = engine::Color::FromBytes(226, 64, 64);
    static constexpr engine::Color Gold = engine::Color::FromBytes(255, 204, 51);
    static constexpr engine::Color Muted = engine::Color::FromBytes(170, 166, 180);
    static constexpr engine::Color White = engine::Color::White();
    static constexpr engine::Color Shade = engine::Color::FromBytes(10, 6, 24, 170);
};

// A button handler that calls a component's method while the component lives.
template <class T>
std::function<void()> Call(T* component, void (T::*method)()) {
    return [target = engine::Ref<T>(component), method] {
        if (T* live = target.Get()) {
            (live->*method)();
        }
    };
}

// Rect shorthands, in canvas units (1920 x 1080, origin bottom left).
engine::RectTransformDef At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
engine::RectTransformDef Centered(glm::vec2 position, glm::vec2 size);
engine::RectTransformDef Fill();

engine::GameObject* MakeCanvas(std::string name, int sortOrder = 0);
// A child UI object with only a rect (a group, a screen).
engine::GameObject* MakeGroup(engine::GameObject* parent, std::string name,
                              const engine::RectTransformDef& rect);
engine::Image* MakeImage(engine::GameObject* parent, std::string name, const engine::RectTransformDef& rect,
                         engine::Color color, std::string sprite = "RoundedPanel");
engine::Text* MakeText(engine::GameObject* parent, std::string name, const engine::RectTransformDef& rect,
                       std::string text, float fontSize, engine::Color color = Palette::Ink,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = false);
// A text whose twelve translations come from the strings table (it follows "Language").
engine::Text* MakeLocalText(engine::GameObject* parent, std::string name,
                            const engine::RectTransformDef& rect, std::string_view key, float fontSize,
                            engine::Color color = Palette::Ink,
                            engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                            bool bold = false);
// A rounded button; its label (if any) is a localised text child named "Label".
engine::Button* MakeButton(engine::GameObject* parent, std::string name, const engine::RectTransformDef& rect,
                           engine::Color color, std::string_view labelKey, std::function<void()> onClick,
                           float fontSize = 48.0f, engine::Color labelColor = Palette::White);
// A horizontal slider with a track, a fill and a round handle.
engine::Slider* MakeSlider(engine::GameObject* parent, std::string name, const engine::RectTransformDef& rect,
                           const engine::SliderDef& def, engine::Color fill = Palette::Primary);

}  // namespace shell::ui
