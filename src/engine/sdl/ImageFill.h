#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine {

// The part of an image's rect that its fill amount shows, as at most two convex regions (a radial
// fill past half a turn is a half-plane plus a wedge), and the clipping of triangles to them. All
// in the element's own frame, so a radial fill sweeps evenly over a stretched image.
class ImageFill {
public:
    // Keeps the points p with dot(normal, p) <= offset.
    struct HalfPlane {
        glm::vec2 normal{0.0f};
        float offset = 0.0f;
    };
    struct Region {
        std::array<HalfPlane, 2> planes{};
        int count = 0;
    };
    struct Regions {
        std::array<Region, 2> regions{};
        int count = 0;
    };
    static constexpr int kMaxClipped = 5;

    // The shown regions of a fill below 1; none for an amount of 0.
    static Regions Shown(FillMethod method, FillOrigin origin, float amount, bool clockwise,
                         const Rect& rect);
    // The part of a triangle inside a region, as a convex polygon of up to kMaxClipped points.
    static int Clip(const std::array<glm::vec2, 3>& triangle, const Region& region,
                    std::array<glm::vec2, kMaxClipped>& out);
};

}  // namespace engine
