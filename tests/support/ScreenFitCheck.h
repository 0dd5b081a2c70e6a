#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {
class FontLibrary;
class FontMeasurer;
}  // namespace engine

namespace testsupport {

// Looks at the UI of the loaded scene the way a player reads it, with the window's real fonts
// (the estimate when none are installed). Every text of the scene, shown now or kept for later
// (panels, the end panel, the title card), in each of the twelve languages when it is localised:
// its lines must stay inside its box, no word may be cut, no closing mark may start a line, and
// every character must have a glyph. Of the texts shown now, none may overlap another. Each
// problem is one line naming the scene, the object path and the language.
class ScreenFitCheck {
public:
    ScreenFitCheck();
    ~ScreenFitCheck();

    // Puts the real-font measurer on the current engine's renderer.
    void UseFonts();
    std::vector<std::string> CheckTexts(const std::string& where) const;
    // With the twelve languages put on the localised texts in turn; they are left in English.
    std::vector<std::string> CheckOverlaps(const std::string& where) const;
    // The HUD of a round (the boxes a canvas keeps at its edges and corners: scores, clock, pause
    // button), as shown now, must leave the part of the screen a figure can reach clear; `playArea`
    // is in canvas units. Panels and banners over the middle of the screen are not HUD.
    static std::vector<std::string> CheckHudClearOf(const std::string& where, const engine::Rect& playArea);

private:
    std::shared_ptr<engine::FontLibrary> fonts_;
    std::shared_ptr<engine::FontMeasurer> measurer_;
};

}  // namespace testsupport
