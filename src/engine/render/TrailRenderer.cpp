/*
 * Records where a moving object has been and turns those points into a strip whose width and
 * colour change with age. Advance runs the trail's clock, drops expired points and records new
 * ones; AppendTo then computes each point's look from the same clock and adds the live head if
 * needed. Points stay in order of birth, which both expiry and drawing rely on.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

float CheckedLength(float value, float fallback, const char* what) {
    // Written as a negated test so that NaN is refused along with infinities and negative values.
    if (!(std::isfinite(value) && value >= 0.0f)) {
        Log::Error(std::string("trail ") + what + " " + std::to_string(value) + " is not 0 or more; " +
                   std::to_string(fallback) + " used");
        return fallback;
    }
    return value;
}

}  // namespace

TrailRenderer::TrailRenderer(TrailRendererDef def)
    : Renderer(std::move(def.sortingLayer), def.sortingOrder), emitting_(def.emitting) {
    // The setters fall back on the current value, so a bad value in the definition leaves the
    // member's default in place.
    SetTime(def.time);
    SetWidths(def.startWidth, def.endWidth);
    SetColors(def.startColor, def.endColor);
    minVertexDistance_ = CheckedLength(def.minVertexDistance, 0.1f, "vertex distance");
}

void TrailRenderer::SetTime(float seconds) {
    time_ = CheckedLength(seconds, time_, "time");
}

void TrailRenderer::SetWidths(float start, float end) {
    startWidth_ = CheckedLength(start, startWidth_, "start width");
    endWidth_ = CheckedLength(end, endWidth_, "end width");
}

void TrailRenderer::SetColors(Color start, Color end) {
    if (!start.IsValid() || !end.IsValid()) {
        Log::Error("trail colour outside 0-1; clamped");
    }
    startColor_ = start.Clamped();
    endColor_ = end.Clamped();
}

glm::vec2 TrailRenderer::Head() const {
    const glm::vec3 position = GetTransform().Position();
    return {position.x, position.y};
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // The object may have been moved while it was off; the trail starts afresh where it is.
    Clear();
}

void TrailRenderer::Advance(float deltaTime) {
    clock_ += deltaTime;
    // The oldest point is in front, so the loop can stop at the first live one. With a time of 0
    // every point has expired and the trail empties.
    while (!points_.empty() && clock_ - points_.front().born >= time_) {
        points_.pop_front();
    }
    if (!emitting_ || time_ <= 0.0f) {
        return;
    }
    const glm::vec2 head = Head();
    if (!hasLast_ || glm::distance(last_, head) >= minVertexDistance_) {
        points_.push_back(Point{head, clock_});
        last_ = head;
        hasLast_ = true;
    }
}

void TrailRenderer::AppendTo(RenderList& list) {
    if (time_ <= 0.0f) {
        return;
    }
    const glm::vec2 head = Head();
    // The head is the object itself, unless the newest point was just recorded there.
    const bool withHead = emitting_ && (points_.empty() || points_.back().position != head);
    const size_t count = points_.size() + (withHead ? 1 : 0);
    if (count < 2) {
        return;
    }
    RenderItem item = MakeItem(RenderItemKind::Trail);
    // The points go into an array shared by the whole list; the item finds its own by start index
    // and count.
    item.first = static_cast<uint32_t>(list.points.size());
    item.count = static_cast<uint32_t>(count);
    auto push = [&](glm::vec2 position, double born) {
        // Age as a share of the lifetime: with time 2, a point born at 4.5 has t = 0.25 at clock
        // 5, so widths 0.5 to 0 give 0.375. The early return above keeps time_ from being 0 here.
        const float t = std::clamp(static_cast<float>((clock_ - born) / time_), 0.0f, 1.0f);
        list.points.push_back(RenderPoint{position, startWidth_ + (endWidth_ - startWidth_) * t,
                                          Color::Lerp(startColor_, endColor_, t)});
    };
    for (const Point& point : points_) {
        push(point.position, point.born);
    }
    if (withHead) {
        push(head, clock_);
    }
    list.items.push_back(item);
}

}  // namespace engine
