/*
 * Reports a stick's touch while it is held and its seat's device input otherwise, and is
 * registered for axis lookups only while enabled.
 */
#include "engine/input/OnScreenStick.h"

#include <cmath>

#include "engine/input/InputSystem.h"

namespace engine {

void OnScreenStick::SetTouch(glm::vec2 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        return;
    }
    const float length = glm::length(value);
    touch_ = length > 1.0f ? value / length : value;
    touched_ = true;
}

void OnScreenStick::ReleaseTouch() {
    touch_ = glm::vec2(0.0f);
    touched_ = false;
}

glm::vec2 OnScreenStick::Value() const {
    if (!IsActiveAndEnabled()) {
        return glm::vec2(0.0f);
    }
    return touched_ ? touch_ : InputSystem::Get().DeviceStick(seat);
}

void OnScreenStick::OnEnable() {
    InputSystem::Get().Register(*this);
}

void OnScreenStick::OnDisable() {
    // Otherwise a stick switched off mid-drag would come back with the old touch.
    ReleaseTouch();
    InputSystem::Get().Unregister(*this);
}

}  // namespace engine
