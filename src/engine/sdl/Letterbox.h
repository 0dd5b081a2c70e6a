#pragma once

#include <glm/glm.hpp>

#include "engine/render/Affine2D.h"

namespace engine {

// Where the 1920 x 1080 reference canvas sits in a window: scaled to fit, centred, with bars on
// the two sides that are left over. Window pixels have their origin at the top left, y down;
// canvas units at the bottom left, y up. The world is drawn into the same area.
struct Letterbox {
    glm::vec2 origin{0.0f};  // the canvas area's top-left corner, whole window pixels
    glm::vec2 size{0.0f};    // the canvas area, whole window pixels

    static Letterbox Fit(glm::vec2 windowSize);

    bool IsEmpty() const { return size.x <= 0.0f || size.y <= 0.0f; }
    // Window pixels per canvas unit.
    glm::vec2 Scale() const;
    bool Contains(glm::vec2 windowPixel) const;
    glm::vec2 ToCanvas(glm::vec2 windowPixel) const;
    glm::vec2 ToWindow(glm::vec2 canvasPoint) const;
    Affine2D CanvasToWindow() const;
    // Width over height of what the camera shows: the canvas area's, or the reference canvas's
    // while there is none.
    float Aspect() const;
};

}  // namespace engine
