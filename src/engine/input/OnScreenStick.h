#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A seat's stick: the on-screen joystick that a finger or the mouse drags, also fed by the seat's
// keyboard keys, gamepad or a script. Game code reads it by axis name through Input::GetAxis; a
// switched-off stick reads 0 and a released one exactly (0, 0).
class OnScreenStick : public Component {
public:
    int seat = 0;
    std::string horizontalAxis;  // e.g. "Horizontal1"
    std::string verticalAxis;    // e.g. "Vertical1"

    // Called by the UI while a pointer drags the knob; the value is kept inside the unit circle.
    void SetTouch(glm::vec2 value);
    void ReleaseTouch();
    bool IsTouched() const { return touched_; }

    // The touch while dragged, otherwise the seat's device stick.
    glm::vec2 Value() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 touch_{0.0f};
    bool touched_ = false;
};

}  // namespace engine
