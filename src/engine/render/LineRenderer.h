#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

struct LineRendererDef {
    std::vector<glm::vec3> positions{};
    bool useWorldSpace = true;  // false: positions are in the object's local units
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool loop = false;  // joins the last point back to the first
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
};

// A polyline through its positions, width and colour running from start to end (a sling's rope,
// a fishing line).
class LineRenderer : public Renderer {
public:
    explicit LineRenderer(LineRendererDef def = {});

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin or drops points from the end.
    void SetPositionCount(int count);
    glm::vec3 GetPosition(int index) const;
    void SetPosition(int index, glm::vec3 position);
    void SetPositions(std::vector<glm::vec3> positions);
    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    void SetWidths(float start, float end);
    void SetColors(Color start, Color end);

    void AppendTo(RenderList& list) override;

private:
    std::vector<glm::vec3> positions_;
    bool useWorldSpace_ = true;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color startColor_;
    Color endColor_;
    bool loop_ = false;
};

}  // namespace engine
