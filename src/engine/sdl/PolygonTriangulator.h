#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Fills simple polygons, convex or not, either winding, with triangles (ear clipping).
class PolygonTriangulator {
public:
    // Appends index triples into `points`, offset by `base`. A polygon that is not simple still gets
    // triangles covering it roughly, never none.
    static void Triangulate(std::span<const glm::vec2> points, uint32_t base, std::vector<uint32_t>& out);
    // Twice the signed area: positive for counter-clockwise points.
    static float SignedArea2(std::span<const glm::vec2> points);
};

}  // namespace engine
