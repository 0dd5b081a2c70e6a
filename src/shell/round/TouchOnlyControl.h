#pragma once

#include "engine/core/Component.h"

namespace shell {

// A seat's on-screen button shows only while a mouse or finger is about, as the on-screen sticks
// do: seats on keys or pads need none over the arena. Hidden, it still takes a finger's press.
class TouchOnlyControl : public engine::Component {
public:
    void Awake() override;
    void Update() override;

private:
    void Show();
};

}  // namespace shell
