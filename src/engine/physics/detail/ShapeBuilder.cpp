/*
 * Turns collider outlines into Box2D shapes placed in the frame that a given pose maps to. Circles
 * and segments convert one to one, while each polygon is placed first, then cleaned, wound
 * counter-clockwise and split into convex pieces that fit Box2D's vertex limit. The order matters:
 * the convexity test and the ear clipping both read a positive cross product as a left turn, so
 * they need the winding settled beforehand. Input that is degenerate or not finite is dropped
 * silently, so a result may hold fewer shapes than were given, or none.
 */
#include "engine/physics/detail/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/Records.h"

namespace engine::physics2d {

namespace {

// Box2D welds closer points itself and then aborts when fewer than three are left, so weld wider.
constexpr float kWeldDistance = 2.0f * b2_linearSlop;
// The area of a square with sides of kWeldDistance; outlines and chunks no larger than this are
// discarded.
constexpr float kMinArea = 4.0f * b2_linearSlop * b2_linearSlop;

float Cross(const glm::vec2& a, const glm::vec2& b) {
    return a.x * b.y - a.y * b.x;
}

// Shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one, zero for
// no points.
float SignedArea(const std::vector<glm::vec2>& points) {
    float area = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        area += Cross(points[i], points[(i + 1) % points.size()]);
    }
    return 0.5f * area;
}

bool Finite(const glm::vec2& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Drops repeated and collinear corners, so each corner left turns the outline.
std::vector<glm::vec2> Clean(const std::vector<glm::vec2>& outline) {
    std::vector<glm::vec2> points;
    for (const glm::vec2& p : outline) {
        if (Finite(p) && (points.empty() || glm::distance(points.back(), p) > kWeldDistance)) {
            points.push_back(p);
        }
    }
    // An outline that repeats its first point at the end would otherwise keep a zero-length
    // closing edge.
    while (points.size() > 1 && glm::distance(points.front(), points.back()) <= kWeldDistance) {
        points.pop_back();
    }
    bool removed = true;
    while (removed && points.size() >= 3) {
        removed = false;
        // After an erase the next corner slides into slot i and is stepped over; the outer loop's
        // further pass tests it, along with corners made flat by the removal.
        for (size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            const glm::vec2& prev = points[(i + points.size() - 1) % points.size()];
            const glm::vec2& next = points[(i + 1) % points.size()];
            const float twiceArea = std::abs(Cross(points[i] - prev, next - prev));
            if (twiceArea <= kMinArea * 0.5f) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
        }
    }
    return points.size() >= 3 ? points : std::vector<glm::vec2>{};
}

// Holds only for counter-clockwise input; a straight corner also counts as not convex.
bool IsConvex(const std::vector<glm::vec2>& ccw) {
    for (size_t i = 0; i < ccw.size(); ++i) {
        const glm::vec2& a = ccw[i];
        const glm::vec2& b = ccw[(i + 1) % ccw.size()];
        const glm::vec2& c = ccw[(i + 2) % ccw.size()];
        if (Cross(b - a, c - b) <= 0.0f) {
            return false;
        }
    }
    return true;
}

// Needs a, b, c counter-clockwise. A point on an edge counts as inside, so a corner touching a
// candidate ear blocks it.
bool InTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

// Ear clipping of a simple counter-clockwise outline.
std::vector<std::vector<glm::vec2>> Triangulate(std::vector<glm::vec2> ring) {
    std::vector<std::vector<glm::vec2>> triangles;
    size_t guard = ring.size() * ring.size() + 8;
    while (ring.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < ring.size(); ++i) {
            const glm::vec2& a = ring[(i + ring.size() - 1) % ring.size()];
            const glm::vec2& b = ring[i];
            const glm::vec2& c = ring[(i + 1) % ring.size()];
            if (Cross(b - a, c - b) <= 0.0f) {
                continue;
            }
            bool empty = true;
            for (size_t j = 0; j < ring.size() && empty; ++j) {
                const glm::vec2& p = ring[j];
                // Compared by position, not index, so another ring entry at the same spot as an
                // ear's corner does not block the ear.
                if (p != a && p != b && p != c && InTriangle(p, a, b, c)) {
                    empty = false;
                }
            }
            if (!empty) {
                continue;
            }
            // The corners are copied out before the erase, which invalidates a, b and c; the scan
            // then restarts on the shorter ring.
            triangles.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            break;  // a self-crossing outline: keep what was cut
        }
    }
    if (ring.size() == 3) {
        triangles.push_back(ring);
    }
    return triangles;
}

// The signed area also rejects a clockwise chunk, not just a sliver.
bool Usable(const std::vector<glm::vec2>& chunk) {
    return chunk.size() >= 3 && chunk.size() <= b2_maxPolygonVertices && SignedArea(chunk) > kMinArea;
}

}  // namespace

std::vector<std::vector<glm::vec2>> ShapeBuilder::ConvexChunks(std::vector<glm::vec2> outline) {
    std::vector<glm::vec2> ring = Clean(outline);
    if (ring.empty() || std::abs(SignedArea(ring)) <= kMinArea) {
        return {};
    }
    if (SignedArea(ring) < 0.0f) {
        std::reverse(ring.begin(), ring.end());
    }
    std::vector<std::vector<glm::vec2>> chunks;
    if (IsConvex(ring)) {
        if (ring.size() <= b2_maxPolygonVertices) {
            chunks.push_back(ring);
        } else {
            // A fan of convex chunks around the first corner, each sharing an edge with the next.
            const size_t step = b2_maxPolygonVertices - 2;
            // With a limit of 8 the step is 6: a ring of 10 gives corners 0,1..7 and then 0,7,8,9,
            // sharing the edge 0-7. The condition leaves at least two corners to join the first,
            // so no chunk has fewer than three.
            for (size_t start = 1; start + 1 < ring.size(); start += step) {
                std::vector<glm::vec2> chunk{ring[0]};
                for (size_t i = start; i <= std::min(start + step, ring.size() - 1); ++i) {
                    chunk.push_back(ring[i]);
                }
                chunks.push_back(std::move(chunk));
            }
        }
    } else {
        chunks = Triangulate(ring);
    }
    std::erase_if(chunks, [](const std::vector<glm::vec2>& chunk) { return !Usable(chunk); });
    return chunks;
}

ShapeBuilder::Chunks ShapeBuilder::Build(const ShapeSet& shapes, const b2Transform& pose) {
    Chunks chunks;
    auto place = [&pose](const glm::vec2& p) {
        return ToGlm(b2Mul(pose, ToB2(p)));
    };
    for (const ShapeSet::Circle& circle : shapes.circles) {
        // Written as a negated comparison so that a NaN radius is skipped too.
        if (!Finite(circle.center) || !(circle.radius > b2_linearSlop)) {
            continue;
        }
        b2CircleShape shape;
        shape.m_p = ToB2(place(circle.center));
        // The pose only rotates and moves, so the radius carries over unchanged.
        shape.m_radius = circle.radius;
        chunks.circles.push_back(shape);
    }
    for (const std::vector<glm::vec2>& polygon : shapes.polygons) {
        std::vector<glm::vec2> placed;
        placed.reserve(polygon.size());
        for (const glm::vec2& p : polygon) {
            placed.push_back(place(p));
        }
        for (const std::vector<glm::vec2>& chunk : ConvexChunks(std::move(placed))) {
            // The fixed array is large enough because ConvexChunks returns only chunks within the
            // vertex limit.
            b2Vec2 points[b2_maxPolygonVertices];
            for (size_t i = 0; i < chunk.size(); ++i) {
                points[i] = ToB2(chunk[i]);
            }
            b2PolygonShape shape;
            shape.Set(points, static_cast<int32>(chunk.size()));
            chunks.polygons.push_back(shape);
        }
    }
    for (const ShapeSet::Segment& segment : shapes.segments) {
        const glm::vec2 a = place(segment.a);
        const glm::vec2 b = place(segment.b);
        // Tested after placing, so a pose that is not finite is caught here as well.
        if (!Finite(a) || !Finite(b) || glm::distance(a, b) <= kWeldDistance) {
            continue;
        }
        b2EdgeShape shape;
        shape.SetTwoSided(ToB2(a), ToB2(b));
        chunks.edges.push_back(shape);
    }
    return chunks;
}

}  // namespace engine::physics2d
