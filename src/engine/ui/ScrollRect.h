#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;
class UiSystem;

enum class ScrollMovement {
    Unrestricted,
    Elastic,  // can be dragged past the ends and springs back
    Clamped   // stops at the ends
};

struct ScrollRectDef {
    // A direct child of the viewport, moved by its anchored position.
    Ref<RectTransform> content{};
    Ref<RectTransform> viewport{};  // none: the scroll view's own rect
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // of the speed left after a second
    float scrollSensitivity = 60.0f;  // canvas units per wheel step
};

// A viewport onto content larger than it, moved by dragging and by the wheel. The viewport clips
// its content when drawn and hit. Normalized positions run 0 to 1: left to right, bottom to top.
class ScrollRect : public Component {
public:
    explicit ScrollRect(ScrollRectDef def = {});
    ~ScrollRect() override;

    std::vector<std::function<void(glm::vec2)>> onValueChanged{};

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    const ScrollRectDef& Def() const { return def_; }

    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);
    glm::vec2 Velocity() const { return velocity_; }

    // Pointer input in canvas units, from the event system.
    void BeginDrag(glm::vec2 canvasPoint);
    void Drag(glm::vec2 canvasPoint);
    void EndDrag();
    // Wheel steps: positive y scrolls toward the top, positive x toward the right.
    void Scroll(glm::vec2 steps);
    // Moves the content the least distance that brings a canvas-space box into the view (as far as
    // it fits), so a widget chosen by keys or a pad is never left out of sight.
    void Reveal(const Rect& canvasBox);
    // Springs back and glides on, by unscaled time; the UI system calls it each frame.
    void Tick(float unscaledDelta);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool Ready() const;
    Rect ViewRect() const;
    Rect ContentBounds() const;
    // How far the content must move to sit inside the view after moving it by delta.
    glm::vec2 Offset(glm::vec2 delta) const;
    void MoveContentTo(glm::vec2 anchoredPosition);
    glm::vec2 InViewport(glm::vec2 canvasPoint) const;
    bool AxisOn(int axis) const { return axis == 0 ? def_.horizontal : def_.vertical; }

    UiSystem* system_;
    bool registered_ = false;
    ScrollRectDef def_;
    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool dragging_ = false;
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 velocity_{0.0f};
    glm::vec2 previousPosition_{0.0f};
    mutable bool reportedLayout_ = false;
};

}  // namespace engine
