/*
 * Turns a polyline into an indexed run of triangles with a width at each point. Stroke first thins
 * the points into `out.kept`, then emits a left and right vertex per kept index, using Miter where
 * a point has two neighbours, and finally joins consecutive pairs with two triangles. It appends,
 * so new indices start from the positions already in `out`.
 */
#include "engine/sdl/Stroker.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kSamePoint = 1e-6f;

glm::vec2 LeftOf(glm::vec2 direction) {
    return {-direction.y, direction.x};
}

}  // namespace

glm::vec2 Stroker::Miter(glm::vec2 previous, glm::vec2 p, glm::vec2 next) {
    const glm::vec2 before = LeftOf(glm::normalize(p - previous));
    const glm::vec2 after = LeftOf(glm::normalize(next - p));
    glm::vec2 miter = before + after;
    const float length = glm::length(miter);
    // On a full reversal the two normals cancel out, so the second edge's normal stands in.
    miter = length > 1e-4f ? miter / length : after;
    // The length is 1/cos of half the turn: a right angle gives 1.41, and turns beyond 120 degrees
    // are held at 2.
    return miter * std::min(1.0f / std::max(glm::dot(miter, after), 1e-4f), kMiterLimit);
}

void Stroker::Stroke(std::span<const glm::vec2> points, std::span<const float> halfWidths, bool closed,
                     Output& out) {
    if (points.size() < 2 || halfWidths.empty()) {
        return;
    }
    const size_t firstKept = out.kept.size();
    for (size_t i = 0; i < points.size(); ++i) {
        if (out.kept.size() == firstKept || glm::distance(points[i], points[out.kept.back()]) > kSamePoint) {
            out.kept.push_back(static_cast<uint32_t>(i));
        }
    }
    // A repeated start point would leave a zero-length closing segment, which has no direction to
    // normalize.
    if (closed && out.kept.size() - firstKept > 2 &&
        glm::distance(points[out.kept.back()], points[out.kept[firstKept]]) <= kSamePoint) {
        out.kept.pop_back();
    }
    const size_t count = out.kept.size() - firstKept;
    if (count < 2) {
        out.kept.resize(firstKept);
        return;
    }
    // A closed A, B, A is down to two points here and is drawn as an open line.
    closed = closed && count > 2;
    auto point = [&](size_t k) {
        return points[out.kept[firstKept + k]];
    };
    // Widths are looked up by source index, so dropped points do not shift them.
    auto halfWidth = [&](size_t k) {
        return halfWidths.size() == 1 ? halfWidths[0] : halfWidths[out.kept[firstKept + k]];
    };
    const uint32_t base = static_cast<uint32_t>(out.positions.size());
    for (size_t k = 0; k < count; ++k) {
        const bool hasPrevious = closed || k > 0;
        const bool hasNext = closed || k + 1 < count;
        const glm::vec2 p = point(k);
        glm::vec2 offset;
        if (hasPrevious && hasNext) {
            offset = Miter(point((k + count - 1) % count), p, point((k + 1) % count));
        } else {
            offset =
                hasNext ? LeftOf(glm::normalize(point(k + 1) - p)) : LeftOf(glm::normalize(p - point(k - 1)));
        }
        offset *= halfWidth(k);
        out.positions.push_back(p + offset);
        out.positions.push_back(p - offset);
    }
    const size_t segments = closed ? count : count - 1;
    for (size_t k = 0; k < segments; ++k) {
        const uint32_t left = base + static_cast<uint32_t>(2 * k);
        const uint32_t nextLeft = base + static_cast<uint32_t>(2 * ((k + 1) % count));
        out.indices.insert(out.indices.end(), {left, left + 1, nextLeft, left + 1, nextLeft + 1, nextLeft});
    }
}

}  // namespace engine
