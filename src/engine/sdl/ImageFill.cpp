/*
 * Works out which part of a rect a partial fill shows and cuts triangles down to it. Shown turns
 * the fill settings into half-planes grouped in convex regions. Clip handles one region at a time,
 * so a triangle has to go through it once for each region, and the pieces together make the
 * visible part.
 */
#include "engine/sdl/ImageFill.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// The side a sweep turns towards from a direction through the centre: the left of it when the
// sweep runs counter-clockwise, the right when clockwise.
ImageFill::HalfPlane Ahead(glm::vec2 center, glm::vec2 direction, bool clockwise) {
    // With y up, turning (0, 1) left gives (-1, 0). Clockwise that is the normal, so points level
    // with the centre or right of it are kept.
    const glm::vec2 left{-direction.y, direction.x};
    const glm::vec2 normal = clockwise ? left : -left;
    return {normal, glm::dot(normal, center)};
}

ImageFill::HalfPlane Behind(glm::vec2 center, glm::vec2 direction, bool clockwise) {
    const ImageFill::HalfPlane ahead = Ahead(center, direction, clockwise);
    return {-ahead.normal, -ahead.offset};
}

glm::vec2 Turned(glm::vec2 direction, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c * direction.x - s * direction.y, s * direction.x + c * direction.y};
}

}  // namespace

ImageFill::Regions ImageFill::Shown(FillMethod method, FillOrigin origin, float amount, bool clockwise,
                                    const Rect& rect) {
    Regions shown;
    // Written this way round so that a NaN amount shows nothing either.
    if (!(amount > 0.0f)) {
        return shown;
    }
    const bool fromStart = origin == FillOrigin::Start;
    auto single = [&](HalfPlane plane) {
        shown.count = 1;
        shown.regions[0].planes[0] = plane;
        shown.regions[0].count = 1;
    };
    if (method == FillMethod::Horizontal) {
        // For x from 10 to 110 and an amount of 0.3, the edge is 40 from the start and keeps x <=
        // 40; from the other end it is 80 and keeps -x <= -80.
        const float edge =
            fromStart ? rect.min.x + amount * rect.Width() : rect.max.x - amount * rect.Width();
        single(fromStart ? HalfPlane{{1.0f, 0.0f}, edge} : HalfPlane{{-1.0f, 0.0f}, -edge});
        return shown;
    }
    if (method == FillMethod::Vertical) {
        const float edge =
            fromStart ? rect.min.y + amount * rect.Height() : rect.max.y - amount * rect.Height();
        single(fromStart ? HalfPlane{{0.0f, 1.0f}, edge} : HalfPlane{{0.0f, -1.0f}, -edge});
        return shown;
    }
    const glm::vec2 center = rect.Center();
    const glm::vec2 start = fromStart ? glm::vec2(0.0f, 1.0f) : glm::vec2(0.0f, -1.0f);
    const float sweep = std::min(amount, 1.0f) * 2.0f * std::numbers::pi_v<float>;
    const glm::vec2 end = Turned(start, clockwise ? -sweep : sweep);
    // A point is ahead of a direction when a sweep from it reaches the point within half a turn.
    if (sweep <= std::numbers::pi_v<float>) {
        // A clockwise 0.25 from the top has its end at (1, 0), and the two planes leave the top
        // right quarter.
        shown.count = 1;
        shown.regions[0] = Region{{Ahead(center, start, clockwise), Behind(center, end, clockwise)}, 2};
    } else {
        // Two half-planes cannot enclose more than half a turn. At 0.75 clockwise the first region
        // is the right half, and the wedge adds the bottom left quarter.
        shown.count = 2;
        shown.regions[0] = Region{{Ahead(center, start, clockwise), HalfPlane{}}, 1};
        shown.regions[1] = Region{{Ahead(center, -start, clockwise), Behind(center, end, clockwise)}, 2};
    }
    return shown;
}

int ImageFill::Clip(const std::array<glm::vec2, 3>& triangle, const Region& region,
                    std::array<glm::vec2, kMaxClipped>& out) {
    std::array<glm::vec2, kMaxClipped> buffer{};
    int count = 3;
    out[0] = triangle[0];
    out[1] = triangle[1];
    out[2] = triangle[2];
    // Each plane cuts what the one before left; a polygon cut to nothing ends the loop.
    for (int p = 0; p < region.count && count > 0; ++p) {
        const HalfPlane& plane = region.planes[static_cast<size_t>(p)];
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            const glm::vec2 a = out[static_cast<size_t>(i)];
            const glm::vec2 b = out[static_cast<size_t>((i + 1) % count)];
            const float da = glm::dot(plane.normal, a) - plane.offset;
            const float db = glm::dot(plane.normal, b) - plane.offset;
            if (da <= 0.0f && kept < kMaxClipped) {
                buffer[static_cast<size_t>(kept++)] = a;
            }
            if ((da < 0.0f) != (db < 0.0f) && da != db && kept < kMaxClipped) {
                // Only one of da and db is below zero, so the divisor is not zero. With da = -1
                // and db = 3 the cut lies a quarter of the way to b.
                buffer[static_cast<size_t>(kept++)] = a + (b - a) * (da / (da - db));
            }
        }
        count = kept;
        out = buffer;
    }
    return count;
}

}  // namespace engine
