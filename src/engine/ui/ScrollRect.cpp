/*
 * Scrolls a content rect inside a viewport by rewriting its anchored position, always through
 * MoveContentTo, which also tells the listeners. Offset measures how far the content has left an
 * end of the view uncovered, and Drag, Scroll and Tick correct by it according to the movement
 * type. During a drag Tick only estimates velocity_; once EndDrag clears the flag, Tick spends
 * that velocity on gliding or springing back. The helpers dereference the content or the viewport
 * unchecked, so Ready must have returned true before they are called.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// A critically damped spring toward the target that arrives in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta) {
    // An elasticity of 0 is accepted by the constructor; this floor keeps the division below
    // finite.
    smoothTime = std::max(1e-4f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * delta;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * delta;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or crossed the target; landing exactly on it and dropping the
    // speed prevents swinging to the other side.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

// How far a drag past the end shows: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // The result approaches the view size without growing past it: in a view of 400, a pull of 100
    // shows as about 48 and one of 400 as about 142. The sign follows the pull.
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretch < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

// Bad numbers are replaced one by one, so the other settings survive. content_ and viewport_ start
// as copies from the definition, and they are the ones read afterwards.
ScrollRect::ScrollRect(ScrollRectDef def)
    : system_(&UiSystem::Get()), def_(def), content_(def.content), viewport_(def.viewport) {
    if (!(std::isfinite(def_.elasticity) && def_.elasticity >= 0.0f)) {
        Log::Error("scroll elasticity is not 0 or more; 0.1 used");
        def_.elasticity = 0.1f;
    }
    if (!(std::isfinite(def_.decelerationRate) && def_.decelerationRate >= 0.0f &&
          def_.decelerationRate <= 1.0f)) {
        Log::Error("scroll deceleration rate is outside 0-1; 0.135 used");
        def_.decelerationRate = 0.135f;
    }
    if (!std::isfinite(def_.scrollSensitivity)) {
        Log::Error("scroll sensitivity is not a number; 60 used");
        def_.scrollSensitivity = 60.0f;
    }
}

ScrollRect::~ScrollRect() {
    // OnDisable clears the flag, so this unregisters only a component destroyed while still
    // registered.
    if (registered_) {
        system_->Unregister(*this);
    }
}

RectTransform* ScrollRect::Viewport() const {
    RectTransform* viewport = viewport_.Get();
    return viewport != nullptr ? viewport : GetComponent<RectTransform>();
}

bool ScrollRect::Ready() const {
    const RectTransform* content = content_.Get();
    const RectTransform* viewport = Viewport();
    if (content == nullptr || viewport == nullptr) {
        return false;
    }
    const GameObject* parent = content->GetGameObject().Parent();
    if (parent != &viewport->GetGameObject()) {
        // Tick asks every time it runs, so the flag limits the error to one report per component.
        if (!reportedLayout_) {
            Log::Error("scroll view \"" + Name() +
                       "\": its content is not a child of its viewport; it cannot scroll");
            reportedLayout_ = true;
        }
        return false;
    }
    return true;
}

// The content is a child of the viewport, so both rects share the viewport's frame.
Rect ScrollRect::ViewRect() const {
    return Viewport()->GetRect();
}

Rect ScrollRect::ContentBounds() const {
    const Rect view = ViewRect();
    const RectTransform& content = *content_.Get();
    Rect bounds = content.RectIn(view);
    // Content smaller than the view counts as the view's size, grown around its pivot.
    const glm::vec2 pivot = content.Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view of 300, content of 200 and pivot 1, all 100 of the excess goes below the
        // content, so a short list rests at the top. Bounds at least as large as the view also
        // mean that Offset can't find a gap at both ends.
        const float excess = view.Size()[axis] - bounds.Size()[axis];
        if (excess > 0.0f) {
            bounds.min[axis] -= excess * pivot[axis];
            bounds.max[axis] += excess * (1.0f - pivot[axis]);
        }
    }
    return bounds;
}

glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
    glm::vec2 offset{0.0f};
    if (def_.movementType == ScrollMovement::Unrestricted) {
        return offset;
    }
    const Rect view = ViewRect();
    const Rect content = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!AxisOn(axis)) {
            continue;
        }
        const float low = content.min[axis] + delta[axis];
        const float high = content.max[axis] + delta[axis];
        const float toLow = view.min[axis] - low;
        const float toHigh = view.max[axis] - high;
        // Negative toLow is a gap at the low end, positive toHigh one at the high end. A view from
        // 0 to 300 with content from -500 to 100 gives a correction of 200. The small tolerance
        // keeps rounding errors from waking the spring.
        if (toLow < -0.001f) {
            offset[axis] = toLow;
        } else if (toHigh > 0.001f) {
            offset[axis] = toHigh;
        }
    }
    return offset;
}

void ScrollRect::MoveContentTo(glm::vec2 anchoredPosition) {
    RectTransform& content = *content_.Get();
    glm::vec2 position = content.AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (AxisOn(axis)) {
            position[axis] = anchoredPosition[axis];
        }
    }
    // Listeners hear only of real movement, so a position that is already set ends here.
    if (position == content.AnchoredPosition()) {
        return;
    }
    content.SetAnchoredPosition(position);
    // Iterates over a copy, because a listener may add or remove listeners while it runs.
    const auto listeners = onValueChanged;
    for (const auto& listener : listeners) {
        listener(NormalizedPosition());
    }
}

glm::vec2 ScrollRect::InViewport(glm::vec2 canvasPoint) const {
    // Undoing the viewport's own turn and scale keeps the content under the pointer: at scale 2,
    // 100 canvas units of travel move it by 50.
    return Viewport()->ToCanvas().Inverse().Apply(canvasPoint);
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    if (!Ready()) {
        return glm::vec2(0.0f);
    }
    const Rect view = ViewRect();
    const Rect content = ContentBounds();
    glm::vec2 normalized{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float room = content.Size()[axis] - view.Size()[axis];
        // A view from 0 to 300 over content from -150 to 450 has 300 of room and reads 0.5. The
        // result isn't clamped, so content pulled past an end can read below 0 or above 1. Without
        // room, it reads 0 or 1 by whether the content starts below the view.
        normalized[axis] = room <= 0.0f ? (view.min[axis] > content.min[axis] ? 1.0f : 0.0f)
                                        : (view.min[axis] - content.min[axis]) / room;
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    if (!Ready() || !std::isfinite(position.x) || !std::isfinite(position.y)) {
        return;
    }
    const Rect view = ViewRect();
    const Rect content = ContentBounds();
    glm::vec2 target = content_->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float room = content.Size()[axis] - view.Size()[axis];
        const float wantedMin =
            view.min[axis] - std::clamp(position[axis], 0.0f, 1.0f) * std::max(room, 0.0f);
        // Anchored position and content edge move one for one, so the edge's distance to its
        // wanted place is added directly. An axis that doesn't scroll is dropped later by
        // MoveContentTo.
        target[axis] += wantedMin - content.min[axis];
    }
    // Leftover speed would carry the content away from the requested place on the next Tick.
    velocity_ = glm::vec2(0.0f);
    MoveContentTo(target);
}

void ScrollRect::Reveal(const Rect& canvasBox) {
    if (!Ready()) {
        return;
    }
    const Affine2D toView = Viewport()->ToCanvas().Inverse();
    const glm::vec2 a = toView.Apply(canvasBox.min);
    const glm::vec2 b = toView.Apply(canvasBox.max);
    // The viewport's turn can swap the corners, so they are sorted again before being compared
    // with the view.
    const glm::vec2 low = glm::min(a, b);
    const glm::vec2 high = glm::max(a, b);
    const Rect view = ViewRect();
    glm::vec2 target = content_->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        // A box from 280 to 340 in a view from 0 to 300 lowers the content by 40; a box already
        // inside changes nothing.
        if (high[axis] > view.max[axis]) {
            target[axis] -= high[axis] - view.max[axis];
        }
        if (low[axis] < view.min[axis]) {
            target[axis] += view.min[axis] - low[axis];
        }
    }
    velocity_ = glm::vec2(0.0f);
    MoveContentTo(target);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedPosition({NormalizedPosition().x, position});
}

void ScrollRect::BeginDrag(glm::vec2 canvasPoint) {
    if (!Ready() || !IsActiveAndEnabled()) {
        return;
    }
    dragging_ = true;
    velocity_ = glm::vec2(0.0f);
    // Drag works from this pair of starting points, not from the last event, so neither rounding
    // nor the elastic resistance builds up over a long drag.
    pointerStart_ = InViewport(canvasPoint);
    contentStart_ = content_->AnchoredPosition();
    // Without this, the first Tick of the drag could take earlier movement for pointer speed.
    previousPosition_ = contentStart_;
}

void ScrollRect::Drag(glm::vec2 canvasPoint) {
    if (!dragging_ || !Ready()) {
        return;
    }
    const glm::vec2 current = content_->AnchoredPosition();
    glm::vec2 position = contentStart_ + (InViewport(canvasPoint) - pointerStart_);
    // Offset starts from where the content is now, so it needs the travel from the current
    // position, not from the drag's start.
    const glm::vec2 offset = Offset(position - current);
    position += offset;
    if (def_.movementType == ScrollMovement::Elastic) {
        const glm::vec2 viewSize = ViewRect().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                // The line above put the content exactly at the end; this gives back part of the
                // pull. Going 50 too far in a view of 300 shows about 25.
                position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
            }
        }
    }
    MoveContentTo(position);
}

void ScrollRect::EndDrag() {
    // velocity_ is kept on purpose: Tick glides on with it.
    dragging_ = false;
}

void ScrollRect::Scroll(glm::vec2 steps) {
    if (!Ready() || !IsActiveAndEnabled() || !std::isfinite(steps.x) || !std::isfinite(steps.y)) {
        return;
    }
    if (def_.vertical && !def_.horizontal && steps.y == 0.0f) {
        steps.y = -steps.x;  // a sideways wheel scrolls a list that only goes up and down
    }
    // Going toward the top means lowering the content, hence the minus: one step up at sensitivity
    // 60 moves it down by 60.
    glm::vec2 position = content_->AnchoredPosition() - steps * def_.scrollSensitivity;
    // The wheel stops at the ends, elastic or not: springing back from a wheel feels like a stall.
    if (def_.movementType != ScrollMovement::Unrestricted) {
        position += Offset(position - content_->AnchoredPosition());
    }
    velocity_ = glm::vec2(0.0f);
    MoveContentTo(position);
}

void ScrollRect::Tick(float unscaledDelta) {
    // Written so that NaN fails as well as zero, which would otherwise divide the drag speed
    // below.
    if (!Ready() || !(unscaledDelta > 0.0f)) {
        return;
    }
    const glm::vec2 current = content_->AnchoredPosition();
    if (dragging_) {
        if (def_.inertia) {
            const glm::vec2 observed = (current - previousPosition_) / unscaledDelta;
            // Blends toward the measured speed, by about a sixth at 60 frames a second, so one
            // jerky frame counts little and holding still before letting go fades the glide.
            velocity_ += (observed - velocity_) * std::min(1.0f, unscaledDelta * 10.0f);
        }
        previousPosition_ = current;
        return;
    }
    const glm::vec2 offset = Offset(glm::vec2(0.0f));
    if (offset == glm::vec2(0.0f) && velocity_ == glm::vec2(0.0f)) {
        previousPosition_ = current;
        return;
    }
    glm::vec2 position = current;
    for (int axis = 0; axis < 2; ++axis) {
        if (!AxisOn(axis)) {
            velocity_[axis] = 0.0f;
        } else if (def_.movementType == ScrollMovement::Elastic && offset[axis] != 0.0f) {
            float speed = velocity_[axis];
            // The spring takes over the speed left from the drag or glide and aims at the nearest
            // position that leaves no gap.
            position[axis] = SmoothDamp(current[axis], current[axis] + offset[axis], speed, def_.elasticity,
                                        unscaledDelta);
            velocity_[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
        } else if (def_.inertia) {
            // Raising to the elapsed time makes the slowdown independent of frame rate: at 0.135,
            // a speed of 1000 is 135 after one second, however many ticks that took. A rate of 0
            // stops at once and 1 never slows.
            velocity_[axis] *= std::pow(def_.decelerationRate, unscaledDelta);
            if (std::abs(velocity_[axis]) < 1.0f) {
                velocity_[axis] = 0.0f;
            }
            position[axis] += velocity_[axis] * unscaledDelta;
        } else {
            velocity_[axis] = 0.0f;
        }
    }
    if (def_.movementType == ScrollMovement::Clamped) {
        position += Offset(position - current);
    }
    MoveContentTo(position);
    // Read back from the content, since MoveContentTo leaves axes that don't scroll alone and a
    // listener may have moved it again.
    previousPosition_ = content_->AnchoredPosition();
}

void ScrollRect::OnEnable() {
    system_->Register(*this);
    registered_ = true;
}

void ScrollRect::OnDisable() {
    system_->Unregister(*this);
    registered_ = false;
    // Switching off in mid-drag ends the drag, so later Drag calls do nothing until a new
    // BeginDrag.
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
}

}  // namespace engine
