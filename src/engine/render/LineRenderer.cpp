/*
 * Keeps a line's points, widths and colours and writes them into the render list as one item plus
 * a run of points. The setters check their input, so AppendTo can interpolate without checking
 * again. Points stay in the units they were given in; local ones are placed in the world only when
 * the line is appended.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/Assert.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

bool Finite(const glm::vec3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

}  // namespace

LineRenderer::LineRenderer(LineRendererDef def)
    : Renderer(std::move(def.sortingLayer), def.sortingOrder),
      useWorldSpace_(def.useWorldSpace),
      loop_(def.loop) {
    // The setters give the def the same checks as later changes; a bad width here leaves the 0.1
    // the member starts with.
    SetPositions(std::move(def.positions));
    SetWidths(def.startWidth, def.endWidth);
    SetColors(def.startColor, def.endColor);
}

void LineRenderer::SetPositionCount(int count) {
    ENGINE_ASSERT(count >= 0, "a line cannot have fewer than 0 points");
    positions_.resize(static_cast<size_t>(count), glm::vec3(0.0f));
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    ENGINE_ASSERT(index >= 0 && index < PositionCount(), "line point index out of range");
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
    ENGINE_ASSERT(index >= 0 && index < PositionCount(), "line point index out of range");
    // A bad point leaves the old one in place, so the count and the other indices do not change.
    if (!Finite(position)) {
        Log::Error("line point " + std::to_string(index) + " is not a number; kept");
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::vector<glm::vec3> positions) {
    // The remaining points keep their order but close up: if the second of three is bad, the third
    // ends up at index 1.
    const auto bad =
        std::remove_if(positions.begin(), positions.end(), [](const glm::vec3& p) { return !Finite(p); });
    if (bad != positions.end()) {
        Log::Error("line points that are not numbers left out");
        positions.erase(bad, positions.end());
    }
    positions_ = std::move(positions);
}

void LineRenderer::SetWidths(float start, float end) {
    // Each width is judged alone: SetWidths(0.2, -1) changes the start and keeps the old end. The
    // negated test also catches NaN.
    auto checked = [](float width, float fallback) {
        if (!(std::isfinite(width) && width >= 0.0f)) {
            Log::Error("line width " + std::to_string(width) + " is not 0 or more; kept");
            return fallback;
        }
        return width;
    };
    startWidth_ = checked(start, startWidth_);
    endWidth_ = checked(end, endWidth_);
}

void LineRenderer::SetColors(Color start, Color end) {
    if (!start.IsValid() || !end.IsValid()) {
        Log::Error("line colour outside 0-1; clamped");
    }
    startColor_ = start.Clamped();
    endColor_ = end.Clamped();
}

void LineRenderer::AppendTo(RenderList& list) {
    // One point draws nothing, and the check also keeps last above 0 for the division below.
    if (positions_.size() < 2) {
        return;
    }
    RenderItem item = MakeItem(RenderItemKind::Line);
    // Taken before any point is added: the item refers to its points by start index and count in
    // the shared list.
    item.first = static_cast<uint32_t>(list.points.size());
    item.count = static_cast<uint32_t>(positions_.size());
    item.loop = loop_;
    // Null means the points are in world units already.
    const Affine2D* local = useWorldSpace_ ? nullptr : &WorldPlacement();
    const float last = static_cast<float>(positions_.size() - 1);
    for (size_t i = 0; i < positions_.size(); ++i) {
        const glm::vec2 p(positions_[i]);
        // t goes by index, not by distance: three points get 0, 0.5 and 1 wherever the middle one
        // lies, so widths 0.1 to 0.3 give it 0.2.
        const float t = static_cast<float>(i) / last;
        list.points.push_back(RenderPoint{local != nullptr ? local->Apply(p) : p,
                                          startWidth_ + (endWidth_ - startWidth_) * t,
                                          Color::Lerp(startColor_, endColor_, t)});
    }
    list.items.push_back(item);
}

}  // namespace engine
