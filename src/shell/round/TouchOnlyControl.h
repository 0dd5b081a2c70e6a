#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace shell {

// A seat's on-screen button shows only while a mouse or finger is about, as the on-screen sticks
// do: seats on keys or pads need none over the arena. Hidden, it still takes a finger's press.
class TouchOnlyControl : public engine::Component {
public:
    void Awake() override;
    void Update() override;

private:
    void Show();

    // The object's group, looked up again only when its components change: this runs every frame.
    engine::Ref<engine::CanvasGroup> group_;
    uint64_t groupSerial_ = UINT64_MAX;
};

}  // namespace shell
