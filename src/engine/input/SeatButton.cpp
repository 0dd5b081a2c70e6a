#include "engine/input/SeatButton.h"

#include "engine/input/InputSystem.h"

namespace engine {

void SeatButton::PointerDown() {
    const bool wasHeld = IsHeld();
    pointerHeld_ = true;
    Changed(wasHeld);
}

void SeatButton::PointerUp() {
    const bool wasHeld = IsHeld();
    pointerHeld_ = false;
    Changed(wasHeld);
}

void SeatButton::SetDeviceHeld(bool held) {
    const bool wasHeld = IsHeld();
    deviceHeld_ = held;
    Changed(wasHeld);
}

void SeatButton::Changed(bool wasHeld) {
    if (!IsActiveAndEnabled() || wasHeld == IsHeld()) {
        return;
    }
    // Listeners may switch the button off; walk a copy.
    const std::vector<std::function<void()>> listeners = IsHeld() ? onPress : onRelease;
    for (const auto& listener : listeners) {
        listener();
    }
}

void SeatButton::OnEnable() {
    InputSystem& input = InputSystem::Get();
    input.Register(*this);
    deviceHeld_ = false;
    pointerHeld_ = false;
}

void SeatButton::OnDisable() {
    pointerHeld_ = false;
    deviceHeld_ = false;
    InputSystem::Get().Unregister(*this);
}

}  // namespace engine
