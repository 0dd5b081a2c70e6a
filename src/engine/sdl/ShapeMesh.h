#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Affine2D.h"
#include "engine/render/Color.h"
#include "engine/render/Shape.h"

namespace engine {

// One vertex of a tessellated drawing, in drawing units. The corner vertices of a rounded box
// also move with its corner radius, which depends on how large the box is drawn (see MeshPart).
struct MeshVertex {
    glm::vec2 base{0.0f};
    glm::vec2 perRadiusX{0.0f};
    glm::vec2 perRadiusY{0.0f};
};

// An outline is drawn either under its shape, as the shape grown by the outline's width (fewer
// triangles, while both are opaque), or as a ring around it (when either lets light through).
enum class OutlineRole { None, Underlay, Ring };

// Which placements a part is drawn for: an upright box is drawn as rectangles, which leave SDL's
// renderers the fewest and plainest triangles, and as a convex ring when turned (or always, where
// the backend fills a convex ring whole).
enum class MeshPartUse { Always, Upright, Turned };

// The triangles of one colour of one shape: its fill, its outline or its stroke.
struct MeshPart {
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;  // indices count from firstVertex
    Color color{};
    bool tinted = true;
    MeshPartUse use = MeshPartUse::Always;
    // The vertices go once round a convex outline; its cached indices zigzag across it from its top
    // in drawing units, and a backend that fills convex outlines whole needs no indices at all.
    bool convexRing = false;
    // A closed band between two convex outlines, their vertices in turn (outer, inner, ...).
    bool convexBand = false;
    // Upright rectangles only, four vertices each (top left, top right, bottom right, bottom left)
    // with indices 0 1 2, 0 2 3.
    bool rectangles = false;
    OutlineRole outline = OutlineRole::None;
    Color fillColor{};  // an outline's shape's own fill, which decides between underlay and ring
    // Rounded boxes: the corner radius is a fraction of the drawn box's shorter side, so a box
    // stretched on screen keeps round corners.
    bool rounded = false;
    float cornerFraction = 0.0f;
    glm::vec2 boxSize{0.0f};
    glm::vec2 boxAxisX{1.0f, 0.0f};
    glm::vec2 boxAxisY{0.0f, 1.0f};

    Color FinalColor(const Color& tint) const { return Shape::Tinted(color, tint, tinted); }
    // The corner radius along the box's own axes, in drawing units, when the drawing is placed by
    // `toTarget`; zero for parts that are not rounded.
    glm::vec2 CornerRadii(const Affine2D& toTarget) const;
    static glm::vec2 Position(const MeshVertex& vertex, glm::vec2 radii) {
        return vertex.base + vertex.perRadiusX * radii.x + vertex.perRadiusY * radii.y;
    }
};

// A drawing as triangles, built once per drawing and level of detail and placed per instance.
struct ShapeMesh {
    std::vector<MeshVertex> vertices{};
    std::vector<uint32_t> indices{};
    std::vector<MeshPart> parts{};

    size_t TriangleCount() const { return indices.size() / 3; }
    // Whether a part is drawn for a placement (upright or turned). `ringsWhole`: the backend fills
    // a convex ring in one go, which beats rectangles and corner fans however the box lies.
    static bool Uses(const MeshPart& part, const Affine2D& toTarget, bool ringsWhole = false);
    // Whether a part is drawn for a placement and a renderer colour (outlines: underlay or ring).
    static bool Draws(const MeshPart& part, const Color& tint, const Affine2D& toTarget,
                      bool ringsWhole = false);
    // Index triples across a convex ring of points, in zigzag from the one with the smallest y
    // (the top, on screen), appended to `out` offset by `base`.
    static void Zigzag(const glm::vec2* points, uint32_t count, bool topIsMinY, uint32_t base,
                       std::vector<uint32_t>& out);
    // Every vertex of every part placed by `toTarget`, part after part; for tests and tools.
    std::vector<glm::vec2> Placed(const Affine2D& toTarget) const;
};

}  // namespace engine
