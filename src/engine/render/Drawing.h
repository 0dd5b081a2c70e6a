#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Shape.h"

namespace engine {

// What a sprite id draws: shapes back to front in local units. `size` is the drawing's nominal box
// around the origin; a UI image stretches that box onto its rect (or fits it, preserving aspect),
// a sprite renderer draws the local units as world units times its scale.
struct Drawing {
    std::vector<Shape> shapes{};
    glm::vec2 size{1.0f, 1.0f};
};

}  // namespace engine
