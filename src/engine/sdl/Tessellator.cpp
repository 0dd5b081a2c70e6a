/*
 * Builds a mesh from a drawing's shapes in drawing units; the pixel scale affects just the number
 * of curve segments. ShapeBuilder picks a path by shape kind: closed shapes are filled and
 * outlined from the rings Boundary returns, arcs become a band between two rings, and polylines go
 * through Stroker. Geometry enters the mesh through MeshBuilder, where a part is opened with
 * Begin, given vertices and triangles, and closed with End. Indices count from the part's first
 * vertex, and the helpers work on the part opened last, so parts cannot be nested.
 */
#include "engine/sdl/Tessellator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "engine/sdl/PolygonTriangulator.h"
#include "engine/sdl/Stroker.h"

namespace engine {

namespace {

constexpr int kMinSegments = 6;
constexpr int kMaxSegments = 128;
constexpr float kPi = std::numbers::pi_v<float>;

// Positive degrees turn counter-clockwise with y up: (1, 0) turned by 90 becomes (0, 1).
glm::vec2 Rotate(glm::vec2 v, float degrees) {
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

glm::vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// Takes the cross product of the two edges at each corner and fails at the first turn that goes
// against an earlier one. Straight corners and repeated points give zero and are skipped, so
// either winding passes.
bool IsConvex(std::span<const glm::vec2> points) {
    int sign = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 a = points[i];
        const glm::vec2 b = points[(i + 1) % points.size()];
        const glm::vec2 c = points[(i + 2) % points.size()];
        const float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        const int side = turn > 0.0f ? 1 : (turn < 0.0f ? -1 : 0);
        if (side != 0 && sign != 0 && side != sign) {
            return false;
        }
        sign = side != 0 ? side : sign;
    }
    return true;
}

// Appends parts to a mesh; each part is a run of vertices of one colour.
class MeshBuilder {
public:
    explicit MeshBuilder(ShapeMesh& mesh) : mesh_(mesh) {}

    // The reference points into the vector of parts, so the next Begin can invalidate it and End
    // may remove the part. Set the extra fields before either call.
    MeshPart& Begin(const Color& color, bool tinted, MeshPartUse use = MeshPartUse::Always) {
        MeshPart part;
        part.use = use;
        part.firstVertex = static_cast<uint32_t>(mesh_.vertices.size());
        part.firstIndex = static_cast<uint32_t>(mesh_.indices.size());
        part.color = color;
        part.tinted = tinted;
        mesh_.parts.push_back(part);
        return mesh_.parts.back();
    }
    // The result is relative to the part: if the part starts at mesh vertex 40, its third vertex
    // returns 2.
    uint32_t Vertex(const MeshVertex& vertex) {
        mesh_.vertices.push_back(vertex);
        return static_cast<uint32_t>(mesh_.vertices.size()) - Current().firstVertex - 1;
    }
    uint32_t Vertex(glm::vec2 base) { return Vertex(MeshVertex{base}); }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }
    // The vertices must be consecutive, with the hub first; `count` of them give `count - 2`
    // triangles, and fewer than three give none.
    void Fan(uint32_t first, uint32_t count) {
        for (uint32_t i = 1; i + 1 < count; ++i) {
            Triangle(first, first + i, first + i + 1);
        }
    }
    // The part's vertices so far go once round a convex outline: a zigzag from the top.
    void ConvexRing() {
        // Reads back everything from the part's first vertex to the end of the mesh, so the ring
        // must be all the part holds when this is called.
        MeshPart& part = Current();
        part.convexRing = true;
        std::vector<glm::vec2> points;
        for (uint32_t i = part.firstVertex; i < mesh_.vertices.size(); ++i) {
            points.push_back(mesh_.vertices[i].base);
        }
        ShapeMesh::Zigzag(points.data(), static_cast<uint32_t>(points.size()), false, 0, mesh_.indices);
    }
    // The vertices of a simple polygon, filled by ear clipping.
    void Polygon(std::span<const MeshVertex> ring) {
        // The triangulator takes plain positions, so the bases are copied out while the full
        // vertices go into the mesh. The ring must not be empty, which Fill ensures.
        std::vector<glm::vec2> points;
        for (const MeshVertex& vertex : ring) {
            points.push_back(vertex.base);
        }
        const uint32_t first = Vertex(ring.front());
        for (size_t i = 1; i < ring.size(); ++i) {
            Vertex(ring[i]);
        }
        PolygonTriangulator::Triangulate(points, first, mesh_.indices);
    }
    // An upright rectangle, corners top left, top right, bottom right, bottom left.
    void Rectangle(const MeshVertex corners[4]) {
        const uint32_t first = Vertex(corners[0]);
        for (int i = 1; i < 4; ++i) {
            Vertex(corners[i]);
        }
        Triangle(first, first + 1, first + 2);
        Triangle(first, first + 2, first + 3);
    }
    // A band between two rings of as many points, pair by pair, closed or not; `convex`: both
    // rings go round convex outlines.
    void Band(std::span<const MeshVertex> outer, std::span<const MeshVertex> inner, bool closed,
              bool convex) {
        const uint32_t pairs = static_cast<uint32_t>(std::min(outer.size(), inner.size()));
        if (pairs < 2) {
            return;
        }
        // An open band has two ends and fewer than three pairs enclose nothing, so neither is
        // marked even when the caller passes `convex`.
        Current().convexBand = closed && convex && pairs >= 3;
        const uint32_t first = Vertex(outer[0]);
        Vertex(inner[0]);
        for (uint32_t k = 1; k < pairs; ++k) {
            Vertex(outer[k]);
            Vertex(inner[k]);
        }
        const uint32_t segments = closed ? pairs : pairs - 1;
        // Pair k sits at vertices 2k and 2k + 1. With four closed pairs the last segment joins 6
        // and 7 back to 0 and 1 through the modulo; an open band stops one segment earlier.
        for (uint32_t k = 0; k < segments; ++k) {
            const uint32_t a = first + 2 * k;
            const uint32_t b = first + 2 * ((k + 1) % pairs);
            Triangle(a, a + 1, b);
            Triangle(a + 1, b + 1, b);
        }
    }
    void Stroke(std::span<const glm::vec2> points, float width, bool closed) {
        Stroker::Output out;
        const float halfWidth = width * 0.5f;
        // One half width serves all points. The output is local, so its indices start at zero and
        // are shifted by `first` below; that lets Arc put two strokes into one part.
        Stroker::Stroke(points, std::span<const float>(&halfWidth, 1), closed, out);
        if (out.positions.empty()) {
            return;
        }
        const uint32_t first = Vertex(out.positions.front());
        for (size_t i = 1; i < out.positions.size(); ++i) {
            Vertex(out.positions[i]);
        }
        for (const uint32_t index : out.indices) {
            mesh_.indices.push_back(first + index);
        }
    }
    // Fixes the part's counts once its geometry is in. A part without triangles, such as a
    // polyline with fewer than two distinct points, is taken out again together with its vertices,
    // so the next part starts where this one did.
    void End() {
        MeshPart& part = Current();
        part.vertexCount = static_cast<uint32_t>(mesh_.vertices.size()) - part.firstVertex;
        part.indexCount = static_cast<uint32_t>(mesh_.indices.size()) - part.firstIndex;
        if (part.indexCount == 0) {
            mesh_.vertices.resize(part.firstVertex);
            mesh_.parts.pop_back();
        }
    }

private:
    MeshPart& Current() { return mesh_.parts.back(); }
    ShapeMesh& mesh_;
};

class ShapeBuilder {
public:
    ShapeBuilder(ShapeMesh& mesh, float pixelsPerUnit) : out_(mesh), pixelsPerUnit_(pixelsPerUnit) {}

    void Add(const Shape& shape) {
        switch (shape.kind) {
            case ShapeKind::Arc:
                Arc(shape);
                break;
            case ShapeKind::Polyline:
                out_.Begin(shape.fill, shape.tinted);
                out_.Stroke(shape.points, shape.width, shape.closed);
                out_.End();
                break;
            default:
                Closed(shape);
                break;
        }
    }

private:
    // Takes the sweep's share of a full circle and rounds up: 32 segments for a circle give 8 for
    // 90 degrees. The absolute value lets a sweep run either way, and at least two segments keep a
    // short arc bent.
    int Segments(float radius, float sweepDegrees = 360.0f) const {
        const int full = Tessellator::CircleSegments(radius * pixelsPerUnit_);
        return std::max(2, static_cast<int>(std::ceil(full * std::abs(sweepDegrees) / 360.0f)));
    }
    // `cornerRadius` is a fraction of the shorter side, so it is turned into a length first. A
    // corner is a quarter circle: 32 segments give 8, and small corners still get 2.
    int PerCorner(const Shape& shape) const {
        return std::max(2, Segments(shape.cornerRadius * std::min(shape.size.x, shape.size.y)) / 4);
    }
    bool Rounded(const Shape& shape) const {
        return shape.kind == ShapeKind::RoundedBox && shape.cornerRadius > 0.0f;
    }
    // The other closed kinds are convex by construction, so only a polygon's points need testing.
    bool Convex(const Shape& shape) const {
        return shape.kind != ShapeKind::Polygon || IsConvex(shape.points);
    }

    // A rounded box's corner of sign s, moved by so many corner radii along the box's own axes.
    static MeshVertex Corner(const Shape& shape, glm::vec2 s, float radiiX, float radiiY) {
        // The shift is stored beside the base position as axis vectors counted in corner radii,
        // not added to it. A vertex therefore carries no radius length of its own, and its part
        // has to be marked with MarkRounded.
        const glm::vec2 axisX = Rotate({1.0f, 0.0f}, shape.rotation);
        const glm::vec2 axisY = Rotate({0.0f, 1.0f}, shape.rotation);
        const glm::vec2 half = shape.size * 0.5f;
        return MeshVertex{shape.center + axisX * (s.x * half.x) + axisY * (s.y * half.y), axisX * radiiX,
                          axisY * radiiY};
    }
    // Gives the part the radius fraction, box size and axes that belong with the vertices Corner
    // makes. Each part holding such vertices needs this call.
    static void MarkRounded(const Shape& shape, MeshPart& part) {
        part.rounded = true;
        part.cornerFraction = shape.cornerRadius;
        part.boxSize = shape.size;
        part.boxAxisX = Rotate({1.0f, 0.0f}, shape.rotation);
        part.boxAxisY = Rotate({0.0f, 1.0f}, shape.rotation);
    }

    // The edge of a closed shape, counter-clockwise, pushed out along its normals by `offset`.
    std::vector<MeshVertex> Boundary(const Shape& shape, float offset) const {
        std::vector<MeshVertex> ring;
        switch (shape.kind) {
            case ShapeKind::Ellipse: {
                const glm::vec2 radii = shape.size * 0.5f + offset;
                // The larger radius sets the count, so the long side of a stretched ellipse stays
                // as smooth as a circle of that size.
                const int n = Segments(std::max(radii.x, radii.y));
                for (int k = 0; k < n; ++k) {
                    const glm::vec2 d = Direction(2.0f * kPi * static_cast<float>(k) / static_cast<float>(n));
                    ring.push_back({shape.center + Rotate(d * radii, shape.rotation)});
                }
                break;
            }
            case ShapeKind::RoundedBox: {
                const glm::vec2 signs[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
                if (!Rounded(shape)) {
                    const glm::vec2 half = shape.size * 0.5f + offset;
                    // Index 3 is the bottom right corner, so the ring runs bottom right, top
                    // right, top left, bottom left, which is counter-clockwise.
                    for (int c : {3, 0, 1, 2}) {
                        ring.push_back({shape.center + Rotate(signs[c] * half, shape.rotation)});
                    }
                    break;
                }
                const int perCorner = PerCorner(shape);
                const glm::vec2 axisX = Rotate({1.0f, 0.0f}, shape.rotation);
                const glm::vec2 axisY = Rotate({0.0f, 1.0f}, shape.rotation);
                for (int c = 0; c < 4; ++c) {
                    // Both ends of the quarter turn are included, giving `perCorner + 1` points a
                    // corner. The straight sides need no points of their own, as they appear
                    // between one corner's last point and the next one's first.
                    for (int j = 0; j <= perCorner; ++j) {
                        const float angle =
                            kPi * 0.5f * (static_cast<float>(c) + static_cast<float>(j) / perCorner);
                        const glm::vec2 d = Direction(angle);
                        // The arc's centre lies one radius inside the corner on both axes, hence
                        // direction minus sign. At angle 0 the top right corner gives (1, 0) - (1,
                        // 1) = (0, -1): one radius straight down the right side.
                        MeshVertex vertex = Corner(shape, signs[c], d.x - signs[c].x, d.y - signs[c].y);
                        // The outline offset is a plain length and not a multiple of the corner
                        // radius, so it goes into the base.
                        vertex.base += (axisX * d.x + axisY * d.y) * offset;
                        ring.push_back(vertex);
                    }
                }
                break;
            }
            case ShapeKind::Capsule: {
                const glm::vec2 a = shape.points[0];
                const glm::vec2 b = shape.points[1];
                const float radius = shape.width * 0.5f + offset;
                const glm::vec2 along = b - a;
                // Two coinciding ends have no heading; taking 0 turns the capsule into a circle.
                const float heading = glm::length(along) > 1e-6f ? std::atan2(along.y, along.x) : 0.0f;
                const int perEnd = std::max(2, Segments(radius) / 2);
                // Each end is a half circle from heading - 90 to heading + 90 degrees, first round
                // `b`, then turned by 180 round `a`. For a = (0, 0), b = (10, 0) and radius 2 the
                // ring goes (10, -2), (12, 0), (10, 2), then (0, 2), (-2, 0), (0, -2).
                for (int end = 0; end < 2; ++end) {
                    for (int j = 0; j <= perEnd; ++j) {
                        const float angle = heading - kPi * 0.5f +
                                            kPi * (static_cast<float>(end) + static_cast<float>(j) / perEnd);
                        ring.push_back({(end == 0 ? b : a) + Direction(angle) * radius});
                    }
                }
                break;
            }
            default: {
                std::vector<glm::vec2> points = shape.points;
                // A negative area means clockwise. The order is reversed because the offset below
                // relies on the inside being to the left of each edge.
                if (PolygonTriangulator::SignedArea2(points) < 0.0f) {
                    std::reverse(points.begin(), points.end());
                }
                for (size_t i = 0; i < points.size(); ++i) {
                    glm::vec2 p = points[i];
                    // Miter points left, which is inward here, so it is subtracted. At the corner
                    // (1, 0) of a unit square it gives (-1, 1), and an offset of 0.1 moves the
                    // point to (1.1, -0.1). The mitre limit keeps sharp corners within twice the
                    // offset.
                    if (offset != 0.0f) {
                        // Counter-clockwise, the outside is to the right of each edge.
                        p -= Stroker::Miter(points[(i + points.size() - 1) % points.size()], p,
                                            points[(i + 1) % points.size()]) *
                             offset;
                    }
                    ring.push_back({p});
                }
                break;
            }
        }
        return ring;
    }

    // A fill, and its outline outside its edge: an underlay of the shape grown by the outline's
    // width and a ring around it, one of which a placement draws.
    void Closed(const Shape& shape) {
        const float outline = shape.outlineWidth;
        const bool convex = Convex(shape);
        std::vector<MeshVertex> grown;
        // Without an outline width `grown` stays empty, and the shape consists of its fill alone.
        if (outline > 0.0f) {
            grown = Boundary(shape, outline);
            MeshPart& underlay = out_.Begin(shape.outlineColor, shape.tinted);
            underlay.outline = OutlineRole::Underlay;
            underlay.fillColor = shape.fill;
            if (Rounded(shape)) {
                MarkRounded(shape, underlay);
            }
            Fill(grown, convex);
            out_.End();
        }
        const std::vector<MeshVertex> edge = Boundary(shape, 0.0f);
        // A box is stored twice, as parts for upright use and as one convex ring for turned use,
        // and the `use` value tells them apart. Other shapes have a single fill for both.
        if (shape.kind == ShapeKind::RoundedBox) {
            UprightBox(shape);
            MeshPart& turned = out_.Begin(shape.fill, shape.tinted, MeshPartUse::Turned);
            if (Rounded(shape)) {
                MarkRounded(shape, turned);
            }
            Fill(edge, true);
            out_.End();
        } else {
            out_.Begin(shape.fill, shape.tinted);
            Fill(edge, convex);
            out_.End();
        }
        if (outline > 0.0f) {
            MeshPart& ring = out_.Begin(shape.outlineColor, shape.tinted);
            ring.outline = OutlineRole::Ring;
            ring.fillColor = shape.fill;
            if (Rounded(shape)) {
                MarkRounded(shape, ring);
            }
            out_.Band(grown, edge, true, convex);
            out_.End();
        }
    }

    void Fill(const std::vector<MeshVertex>& ring, bool convex) {
        // Leaves the open part empty, and End then drops it.
        if (ring.size() < 3) {
            return;
        }
        if (convex) {
            for (const MeshVertex& vertex : ring) {
                out_.Vertex(vertex);
            }
            out_.ConvexRing();
        } else {
            out_.Polygon(ring);
        }
    }

    // Upright, a box is three rectangles (a middle column and two sides) and, when rounded, a fan
    // in each corner.
    void UprightBox(const Shape& shape) {
        const bool rounded = Rounded(shape);
        MeshPart& rectangles = out_.Begin(shape.fill, shape.tinted, MeshPartUse::Upright);
        rectangles.rectangles = true;
        if (!rounded) {
            const MeshVertex box[4] = {Corner(shape, {-1, 1}, 0, 0), Corner(shape, {1, 1}, 0, 0),
                                       Corner(shape, {1, -1}, 0, 0), Corner(shape, {-1, -1}, 0, 0)};
            out_.Rectangle(box);
            out_.End();
            return;
        }
        MarkRounded(shape, rectangles);
        // The middle column has the full height but stops one radius short of each side; the side
        // pieces are one radius wide and stop one radius short of top and bottom. A 10 by 6 box
        // with fraction 0.25 has radius 1.5: the column is 7 by 6 and each side 1.5 by 3.
        const MeshVertex middle[4] = {Corner(shape, {-1, 1}, 1, 0), Corner(shape, {1, 1}, -1, 0),
                                      Corner(shape, {1, -1}, -1, 0), Corner(shape, {-1, -1}, 1, 0)};
        const MeshVertex left[4] = {Corner(shape, {-1, 1}, 0, -1), Corner(shape, {-1, 1}, 1, -1),
                                    Corner(shape, {-1, -1}, 1, 1), Corner(shape, {-1, -1}, 0, 1)};
        const MeshVertex right[4] = {Corner(shape, {1, 1}, -1, -1), Corner(shape, {1, 1}, 0, -1),
                                     Corner(shape, {1, -1}, 0, 1), Corner(shape, {1, -1}, -1, 1)};
        out_.Rectangle(middle);
        out_.Rectangle(left);
        out_.Rectangle(right);
        out_.End();

        // The corner fans get a part of their own because the `rectangles` flag covers a whole
        // part.
        MarkRounded(shape, out_.Begin(shape.fill, shape.tinted, MeshPartUse::Upright));
        const std::vector<MeshVertex> edge = Boundary(shape, 0.0f);
        // This order must match the corner order in Boundary, since the arc points are picked from
        // its ring by corner number.
        const glm::vec2 signs[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        // Boundary gives a rounded box four equal runs, so the division is exact. This counts
        // points, one more than the segments PerCorner returns.
        const size_t perCorner = edge.size() / 4;
        for (size_t c = 0; c < 4; ++c) {
            const glm::vec2 s = signs[c];
            // The fan's hub is the arc's centre, one radius inward from the corner on both axes.
            const uint32_t first = out_.Vertex(Corner(shape, s, -s.x, -s.y));
            for (size_t j = 0; j < perCorner; ++j) {
                out_.Vertex(edge[c * perCorner + j]);
            }
            out_.Fan(first, static_cast<uint32_t>(perCorner + 1));
        }
        out_.End();
    }

    void Arc(const Shape& shape) {
        const float outer = shape.size.x;
        // The width is measured inward from the outer radius. A width of at least that radius
        // brings the inner ring down to the centre and gives a solid sector.
        const float inner = std::max(0.0f, outer - shape.width);
        const float sweep = shape.endAngle - shape.startAngle;
        if (sweep == 0.0f || outer <= 0.0f) {
            return;
        }
        // Sweeps beyond one turn are cut to 360 degrees, so the band does not overlap itself.
        const bool full = std::abs(sweep) >= 360.0f;
        const int n = Segments(outer, full ? 360.0f : sweep);
        // A full ring closes onto its first point, while an open arc needs a point at both ends: 8
        // segments take 9 points.
        const int count = full ? n : n + 1;
        auto ring = [&](float radius) {
            std::vector<MeshVertex> points;
            for (int k = 0; k < count; ++k) {
                const float degrees = shape.startAngle + (full ? 360.0f : sweep) * static_cast<float>(k) / n;
                points.push_back({shape.center + Direction(glm::radians(degrees)) * radius});
            }
            return points;
        };
        const std::vector<MeshVertex> outerRing = ring(outer);
        const std::vector<MeshVertex> innerRing = ring(inner);
        out_.Begin(shape.fill, shape.tinted);
        out_.Band(outerRing, innerRing, full, true);
        out_.End();
        if (shape.outlineWidth <= 0.0f) {
            return;
        }
        // An arc's outline follows both its edges, centred on them.
        auto bases = [](const std::vector<MeshVertex>& vertices) {
            std::vector<glm::vec2> points;
            for (const MeshVertex& vertex : vertices) {
                points.push_back(vertex.base);
            }
            return points;
        };
        out_.Begin(shape.outlineColor, shape.tinted);
        std::vector<glm::vec2> edge = bases(outerRing);
        // A full ring has two separate edges, so each is stroked as its own loop; joining them
        // would draw a seam across the band. With no hole there is no inner edge to stroke.
        if (full) {
            out_.Stroke(edge, shape.outlineWidth, true);
            if (inner > 0.0f) {
                out_.Stroke(bases(innerRing), shape.outlineWidth, true);
            }
        } else {
            // Out along the outer edge and back along the inner one makes a single loop that also
            // covers the two straight ends. In a solid sector the inner points all lie on the
            // centre, and Stroker reduces them to one.
            const std::vector<glm::vec2> back = bases(innerRing);
            edge.insert(edge.end(), back.rbegin(), back.rend());
            out_.Stroke(edge, shape.outlineWidth, true);
        }
        out_.End();
    }

    MeshBuilder out_;
    float pixelsPerUnit_;
};

}  // namespace

int Tessellator::CircleSegments(float radiusPixels) {
    // Written as a negation so that NaN also lands here. Past this test the argument of the arc
    // cosine below stays between 0 and 1.
    if (!(radiusPixels > kTolerancePixels)) {
        return kMinSegments;
    }
    // A chord over angle `step` strays from its circle by r * (1 - cos(step / 2)); solving for the
    // tolerance gives the widest step allowed. A radius of 100 pixels gives a step of about 0.2
    // and 32 segments.
    const float step = 2.0f * std::acos(1.0f - kTolerancePixels / radiusPixels);
    const int segments = static_cast<int>(std::ceil(2.0f * kPi / step));
    return std::clamp(segments, kMinSegments, kMaxSegments);
}

ShapeMesh Tessellator::Build(const Drawing& drawing, float pixelsPerUnit) {
    ShapeMesh mesh;
    // The builder keeps a reference to `mesh`, which has to outlive it. The lower bound keeps a
    // zero or negative scale from reaching the segment count.
    ShapeBuilder builder(mesh, std::max(pixelsPerUnit, 1e-3f));
    for (const Shape& shape : drawing.shapes) {
        builder.Add(shape);
    }
    return mesh;
}

}  // namespace engine
