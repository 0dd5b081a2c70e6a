#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;
class UiSystem;

// Shows an on-screen stick's value: each frame it puts the knob (a child anchored at the stick's
// centre) at the value times the ring's radius, half the stick's width. It follows a finger, the
// seat's keys and its gamepad alike, and sits in the centre when the stick is released. With a
// canvas group on the stick it hides the stick until a pointer is in use (touching it still works).
class OnScreenStickKnob : public Component {
public:
    explicit OnScreenStickKnob(Ref<RectTransform> knob = {});
    ~OnScreenStickKnob() override;

    void SetKnob(RectTransform* knob) { knob_ = knob; }
    RectTransform* Knob() const { return knob_.Get(); }

    // Places the knob now; the UI system calls it every frame.
    void Follow();

    void OnEnable() override;
    void OnDisable() override;

private:
    UiSystem* system_;
    bool registered_ = false;
    Ref<RectTransform> knob_;
};

}  // namespace engine
