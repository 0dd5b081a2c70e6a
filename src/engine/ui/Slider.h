#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

struct SliderDef {
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    bool interactable = true;
    ColorBlock colors{};
    // The fill spans from the start to the value; the handle sits at the value. Both are placed by
    // their anchors inside their parents, and the handle's parent is the track a drag follows.
    Ref<RectTransform> fillRect{};
    Ref<RectTransform> handleRect{};
};

// A value between min and max, dragged along its track or set from code. Listeners hear every
// change of value, not a set to the same value.
class Slider : public Selectable {
public:
    explicit Slider(SliderDef def = {});

    std::vector<std::function<void(float)>> onValueChanged{};

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    // A pointer drag, in canvas units: a press on the handle keeps its grip, elsewhere it jumps.
    void BeginDrag(glm::vec2 canvasPoint);
    void DragTo(glm::vec2 canvasPoint);

    void Awake() override;

private:
    float Cleaned(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    RectTransform* Track() const;
    int Axis() const;
    bool Reversed() const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    SliderDirection direction_;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
    float grip_ = 0.0f;
};

}  // namespace engine
