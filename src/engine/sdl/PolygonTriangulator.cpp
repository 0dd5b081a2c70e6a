/*
 * Cuts a polygon into triangles by clipping one ear at a time from a ring of point indices. The
 * ring is first put in counter-clockwise order, which the corner and containment tests rely on.
 * Every path through n points, n being at least 3, appends n - 2 triangles, whether by ears or by
 * the closing fan.
 */
#include "engine/sdl/PolygonTriangulator.h"

namespace engine {

namespace {

float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Needs a, b, c counter-clockwise; a point on an edge counts as inside.
bool Inside(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

// Shoelace sum: the unit square taken counter-clockwise gives 2, and no points give 0.
float PolygonTriangulator::SignedArea2(std::span<const glm::vec2> points) {
    float area = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 a = points[i];
        const glm::vec2 b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

void PolygonTriangulator::Triangulate(std::span<const glm::vec2> points, uint32_t base,
                                      std::vector<uint32_t>& out) {
    if (points.size() < 3) {
        return;
    }
    std::vector<uint32_t> ring(points.size());
    const bool counterClockwise = SignedArea2(points) >= 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        // Clockwise input is walked backwards, so four points become 3, 2, 1, 0.
        ring[i] = static_cast<uint32_t>(counterClockwise ? i : points.size() - 1 - i);
    }
    auto emit = [&](uint32_t a, uint32_t b, uint32_t c) {
        out.insert(out.end(), {base + a, base + b, base + c});
    };
    // Each pass removes one corner or returns, so the loop ends.
    while (ring.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < ring.size(); ++i) {
            const uint32_t prev = ring[(i + ring.size() - 1) % ring.size()];
            const uint32_t cur = ring[i];
            const uint32_t next = ring[(i + 1) % ring.size()];
            const glm::vec2 a = points[prev];
            const glm::vec2 b = points[cur];
            const glm::vec2 c = points[next];
            if (Cross(a, b, c) <= 0.0f) {
                continue;  // a reflex or flat corner is no ear
            }
            bool empty = true;
            for (const uint32_t other : ring) {
                if (other != prev && other != cur && other != next && Inside(points[other], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (empty) {
                emit(prev, cur, next);
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                // The erase shifted the ring, so the search starts again from its first corner.
                break;
            }
        }
        if (!clipped) {
            // Self-crossing or collinear left-overs: a fan still covers them.
            for (size_t i = 1; i + 1 < ring.size(); ++i) {
                emit(ring[0], ring[i], ring[i + 1]);
            }
            return;
        }
    }
    emit(ring[0], ring[1], ring[2]);
}

}  // namespace engine
