/*
 * Holds a number within a range and shows it by moving the anchors of a fill and a handle. Value
 * changes end in Set, which cleans the number, stores it, updates the visuals and only then
 * notifies. Dragging runs the other way: a canvas point becomes a fraction of the track, then a
 * value through SetNormalizedValue. UpdateVisuals and DragTo must agree on axis and direction, or
 * the handle would leave the pointer.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Listeners.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Slider::Slider(SliderDef def)
    : Selectable(def.interactable, def.colors),
      wholeNumbers_(def.wholeNumbers),
      direction_(def.direction),
      fill_(def.fillRect),
      handle_(def.handleRect) {
    // The range comes first, because Set clamps the value to it.
    SetRange(def.minValue, def.maxValue);
    Set(def.value, false);
}

void Slider::Awake() {
    UpdateVisuals();
}

void Slider::SetRange(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max)) {
        Log::Error("slider range is not a number; kept");
        return;
    }
    if (min > max) {
        Log::Error("slider minimum " + std::to_string(min) + " above its maximum " + std::to_string(max) +
                   "; swapped");
        std::swap(min, max);
    }
    min_ = min;
    max_ = max;
    // Fits the old value to the new range: 8 in 0 to 10 becomes 5 in 0 to 5, and listeners are
    // told.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

float Slider::Cleaned(float value) const {
    float cleaned = std::clamp(value, min_, max_);
    if (wholeNumbers_) {
        // Rounding can leave a fractional range: with 0.6 to 3.7, the value 3.7 rounds to 4 and is
        // brought back to 3, the last whole number inside.
        cleaned = std::clamp(std::round(cleaned), std::ceil(min_), std::floor(max_));
    }
    return cleaned;
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    if (!std::isfinite(value)) {
        Log::Error("slider value is not a number; kept");
        return;
    }
    const float cleaned = Cleaned(value);
    const bool changed = cleaned != value_;
    value_ = cleaned;
    // Runs even when the value is unchanged, since a new range moves the handle for the same
    // value.
    UpdateVisuals();
    if (changed && notify) {
        Notify(onValueChanged, value_);
    }
}

float Slider::NormalizedValue() const {
    // A range of zero width reads as 0 instead of dividing by zero.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::SetNormalizedValue(float normalized) {
    if (std::isfinite(normalized)) {
        SetValue(min_ + (max_ - min_) * std::clamp(normalized, 0.0f, 1.0f));
    }
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

int Slider::Axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const int axis = Axis();
    if (RectTransform* fill = fill_.Get()) {
        glm::vec2 low = fill->AnchorMin();
        glm::vec2 high = fill->AnchorMax();
        // Only the anchors along the slide axis change; the cross axis keeps its layout. At a
        // quarter, a reversed fill spans 0.75 to 1 and the handle sits at 0.75.
        low[axis] = Reversed() ? 1.0f - t : 0.0f;
        high[axis] = Reversed() ? 1.0f : t;
        fill->SetAnchors(low, high);
    }
    if (RectTransform* handle = handle_.Get()) {
        glm::vec2 low = handle->AnchorMin();
        glm::vec2 high = handle->AnchorMax();
        // Equal anchors pin the handle to a point, so its length along the axis comes from its
        // size delta alone.
        low[axis] = high[axis] = Reversed() ? 1.0f - t : t;
        handle->SetAnchors(low, high);
    }
}

RectTransform* Slider::Track() const {
    // The handle's parent is preferred, because the handle's anchors are fractions of that rect;
    // the fill's parent and then the slider's own rect stand in.
    for (const Ref<RectTransform>& part : {handle_, fill_}) {
        if (const RectTransform* rect = part.Get()) {
            if (const GameObject* parent = rect->GetGameObject().Parent()) {
                if (auto* track = parent->GetComponent<RectTransform>()) {
                    return track;
                }
            }
        }
    }
    return GetComponent<RectTransform>();
}

void Slider::BeginDrag(glm::vec2 canvasPoint) {
    grip_ = 0.0f;
    const RectTransform* track = Track();
    const RectTransform* handle = handle_.Get();
    if (track != nullptr && handle != nullptr && handle->CanvasBounds().Contains(canvasPoint)) {
        const glm::vec2 local = track->ToCanvas().Inverse().Apply(canvasPoint);
        // Remembers where the handle was gripped: taken 6 units right of its centre, it stays 6
        // units off and the value doesn't jump. A press elsewhere leaves the grip at 0, bringing
        // the handle's centre to the pointer.
        grip_ = local[Axis()] - handle->GetRect().Center()[Axis()];
    }
    DragTo(canvasPoint);
}

void Slider::DragTo(glm::vec2 canvasPoint) {
    const RectTransform* track = Track();
    if (track == nullptr || !IsInteractable()) {
        return;
    }
    const int axis = Axis();
    const Rect rect = track->GetRect();
    const float length = rect.Size()[axis];
    if (length <= 0.0f) {
        return;
    }
    const glm::vec2 local = track->ToCanvas().Inverse().Apply(canvasPoint);
    // On a track from 0 to 200, a pointer at 56 with a grip of 6 gives 0.25, or 0.75 once
    // reversed. Points beyond the track hold at its ends.
    float t = std::clamp((local[axis] - grip_ - rect.min[axis]) / length, 0.0f, 1.0f);
    if (Reversed()) {
        t = 1.0f - t;
    }
    SetNormalizedValue(t);
}

}  // namespace engine
