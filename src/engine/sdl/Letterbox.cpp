/*
 * Fit places the canvas area in a window, and the other methods derive scale, hit tests and
 * conversions from that origin and size. ToCanvas undoes CanvasToWindow, including the flip of y.
 */
#include "engine/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {

Letterbox Letterbox::Fit(glm::vec2 windowSize) {
    const glm::vec2 reference = Canvas::kReferenceSize;
    if (!(windowSize.x > 0.0f && windowSize.y > 0.0f)) {
        return {};
    }
    // Whole pixels keep the bars' edges sharp; the canvas area may then be a pixel off 16:9.
    const float scale = std::min(windowSize.x / reference.x, windowSize.y / reference.y);
    Letterbox box;
    // In a 1366 x 768 window the height limits: 1365.33 rounds to 1365, and flooring the origin to
    // 0 leaves the spare pixel on the right.
    box.size = glm::min(glm::round(reference * scale), windowSize);
    box.origin = glm::floor((windowSize - box.size) * 0.5f);
    return box;
}

glm::vec2 Letterbox::Scale() const {
    return size / Canvas::kReferenceSize;
}

bool Letterbox::Contains(glm::vec2 windowPixel) const {
    const glm::vec2 local = windowPixel - origin;
    return local.x >= 0.0f && local.y >= 0.0f && local.x <= size.x && local.y <= size.y;
}

glm::vec2 Letterbox::ToCanvas(glm::vec2 windowPixel) const {
    // An empty box can have a scale of 0, which must not reach the division below.
    if (IsEmpty()) {
        return glm::vec2(0.0f);
    }
    const glm::vec2 local = (windowPixel - origin) / Scale();
    return {local.x, Canvas::kReferenceSize.y - local.y};
}

glm::vec2 Letterbox::ToWindow(glm::vec2 canvasPoint) const {
    return CanvasToWindow().Apply(canvasPoint);
}

Affine2D Letterbox::CanvasToWindow() const {
    const glm::vec2 scale = Scale();
    // Canvas (0, 0) lands on the area's bottom left corner, hence origin.y + size.y.
    return {{scale.x, 0.0f}, {0.0f, -scale.y}, {origin.x, origin.y + size.y}};
}

float Letterbox::Aspect() const {
    return IsEmpty() ? Canvas::kReferenceSize.x / Canvas::kReferenceSize.y : size.x / size.y;
}

}  // namespace engine
