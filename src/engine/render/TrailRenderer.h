#pragma once

#include <deque>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

struct TrailRendererDef {
    float time = 1.0f;  // seconds a point lives; 0 clears the trail and keeps it empty
    float startWidth = 0.5f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    float minVertexDistance = 0.1f;  // a new point once the object moved this far
    bool emitting = true;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
};

// A strip behind a moving object: records its world positions in scaled time, so a paused game
// freezes it, and drops points older than `time`. The newest end is the object itself and takes
// the start width and colour.
class TrailRenderer : public Renderer {
public:
    struct Point {
        glm::vec2 position{};
        double born{};  // on the trail's own clock
    };

    explicit TrailRenderer(TrailRendererDef def = {});

    float Time() const { return time_; }
    void SetTime(float seconds);
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    void SetWidths(float start, float end);
    void SetColors(Color start, Color end);
    Color StartColor() const { return startColor_; }
    Color EndColor() const { return endColor_; }
    void Clear() {
        points_.clear();
        hasLast_ = false;
    }

    // Recorded points, oldest first, not counting the head at the object.
    const std::deque<Point>& Points() const { return points_; }
    int PositionCount() const { return static_cast<int>(points_.size()); }

    void Advance(float deltaTime) override;
    void AppendTo(RenderList& list) override;
    void OnEnable() override;

private:
    glm::vec2 Head() const;

    float time_ = 1.0f;
    float startWidth_ = 0.5f;
    float endWidth_ = 0.0f;
    Color startColor_;
    Color endColor_;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
    double clock_ = 0.0;
    std::deque<Point> points_;
    // Where the last point was recorded, kept after it expires so a resting object adds none.
    glm::vec2 last_{0.0f};
    bool hasLast_ = false;
};

}  // namespace engine
