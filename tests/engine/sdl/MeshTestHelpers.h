#pragma once

#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "engine/sdl/ShapeMesh.h"

namespace engine::testing {

inline float TriangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// The area the parts a placement draws for a tint cover, part by part summed (parts of one shape
// do not overlap, so a sum over one shape's parts is its drawn area).
inline float DrawnArea(const ShapeMesh& mesh, const Affine2D& toTarget, const Color& tint = Color::White()) {
    const std::vector<glm::vec2> placed = mesh.Placed(toTarget);
    float area = 0.0f;
    for (const MeshPart& part : mesh.parts) {
        if (!ShapeMesh::Draws(part, tint, toTarget)) {
            continue;
        }
        for (uint32_t i = 0; i + 2 < part.indexCount; i += 3) {
            const uint32_t base = part.firstVertex;
            area += TriangleArea(placed[base + mesh.indices[part.firstIndex + i]],
                                 placed[base + mesh.indices[part.firstIndex + i + 1]],
                                 placed[base + mesh.indices[part.firstIndex + i + 2]]);
        }
    }
    return area;
}

}  // namespace engine::testing
