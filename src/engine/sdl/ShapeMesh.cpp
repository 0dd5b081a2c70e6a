/*
 * Decides which parts of a tessellated drawing apply to a placement and where their vertices land.
 * Draws settles outlines by opacity and then defers to Uses, which chooses between the upright and
 * turned versions of a box. Placed combines Uses with the corner radii to position the vertices,
 * while Zigzag only builds indices for a convex ring.
 */
#include "engine/sdl/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Finds the radius as drawn, then divides it by each axis scale so the corner stays round after
// stretching. A 2 by 4 box scaled 4 and 1 is drawn 8 by 4; a fraction of 0.25 makes the radius 1,
// returned as 0.25 and 1.
glm::vec2 MeshPart::CornerRadii(const Affine2D& toTarget) const {
    if (!rounded) {
        return glm::vec2(0.0f);
    }
    const float scaleX = glm::length(toTarget.ApplyVector(boxAxisX));
    const float scaleY = glm::length(toTarget.ApplyVector(boxAxisY));
    const float radius = cornerFraction * std::min(scaleX * boxSize.x, scaleY * boxSize.y);
    return {scaleX > 0.0f ? radius / scaleX : 0.0f, scaleY > 0.0f ? radius / scaleY : 0.0f};
}

bool ShapeMesh::Uses(const MeshPart& part, const Affine2D& toTarget, bool ringsWhole) {
    if (part.use == MeshPartUse::Always) {
        return true;
    }
    if (ringsWhole) {
        return part.use == MeshPartUse::Turned;
    }
    // The tolerance grows with the scale: axes of length 100 allow 0.02. A quarter turn does not
    // count as upright.
    const float tolerance = 1e-4f * (glm::length(toTarget.xAxis) + glm::length(toTarget.yAxis));
    const bool upright = std::abs(toTarget.xAxis.y) <= tolerance && std::abs(toTarget.yAxis.x) <= tolerance;
    return upright == (part.use == MeshPartUse::Upright);
}

bool ShapeMesh::Draws(const MeshPart& part, const Color& tint, const Affine2D& toTarget, bool ringsWhole) {
    if (part.outline != OutlineRole::None) {
        const Color fill = Shape::Tinted(part.fillColor, tint, part.tinted);
        const bool opaque = part.FinalColor(tint).AlphaByte() == 255 && fill.AlphaByte() == 255;
        // Exactly one of the two outline roles passes: with an outline alpha of 128 the underlay
        // is skipped and the ring is kept.
        if (opaque != (part.outline == OutlineRole::Underlay)) {
            return false;
        }
    }
    return Uses(part, toTarget, ringsWhole);
}

void ShapeMesh::Zigzag(const glm::vec2* points, uint32_t count, bool topIsMinY, uint32_t base,
                       std::vector<uint32_t>& out) {
    if (count < 3) {
        return;
    }
    uint32_t top = 0;
    for (uint32_t i = 1; i < count; ++i) {
        if (topIsMinY ? points[i].y < points[top].y : points[i].y > points[top].y) {
            top = i;
        }
    }
    uint32_t left = (top + 1) % count;
    uint32_t right = top;
    uint32_t a = top;
    uint32_t b = left;
    for (uint32_t made = 0; made + 2 < count; ++made) {
        uint32_t c = 0;
        // Steps alternate between the two sides: six points with the top at 0 give 0 1 5, 1 5 2, 5
        // 2 4, 2 4 3. The winding alternates as well.
        if (made % 2 == 0) {
            right = (right + count - 1) % count;
            c = right;
        } else {
            left = (left + 1) % count;
            c = left;
        }
        out.push_back(base + a);
        out.push_back(base + b);
        out.push_back(base + c);
        a = b;
        b = c;
    }
}

std::vector<glm::vec2> ShapeMesh::Placed(const Affine2D& toTarget) const {
    std::vector<glm::vec2> placed(vertices.size());
    for (const MeshPart& part : parts) {
        // Vertices of skipped parts keep their initial value, so positions still match the mesh's
        // vertex numbers.
        if (!Uses(part, toTarget)) {
            continue;
        }
        const glm::vec2 radii = part.CornerRadii(toTarget);
        for (uint32_t i = part.firstVertex; i < part.firstVertex + part.vertexCount; ++i) {
            placed[i] = toTarget.Apply(MeshPart::Position(vertices[i], radii));
        }
    }
    return placed;
}

}  // namespace engine
