/*
 * Keeps a rectangle as two corners and works out size, centre, overlap and turned bounds from them
 * on demand. Nothing here reorders the corners, so a negative size given to FromMinSize stays
 * negative, and Contains then matches no point.
 */
#pragma once

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/render/Affine2D.h"

namespace engine {

// An axis-aligned rectangle, min corner to max corner.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    static Rect FromMinSize(glm::vec2 minCorner, glm::vec2 size) { return {minCorner, minCorner + size}; }
    glm::vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersect(const Rect& other) const {
        Rect overlap{glm::max(min, other.min), glm::min(max, other.max)};
        // Rectangles that don't meet leave max below min; x spans 0 to 2 and 5 to 8 give 5 to 2,
        // raised here to an empty 5 to 5.
        overlap.max = glm::max(overlap.max, overlap.min);
        return overlap;
    }
    // The upright bounds of this rectangle placed by `t` (turned, scaled or moved).
    Rect BoundsUnder(const Affine2D& t) const {
        const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
        // Starts from a placed corner, since starting from zero would stretch the bounds to the
        // origin.
        Rect bounds{t.Apply(min), t.Apply(min)};
        for (const glm::vec2& corner : corners) {
            const glm::vec2 p = t.Apply(corner);
            bounds.min = glm::min(bounds.min, p);
            bounds.max = glm::max(bounds.max, p);
        }
        return bounds;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
