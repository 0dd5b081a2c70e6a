/*
 * Merges a seat's pointer and device holds into one held state and tells listeners only when that
 * merged state flips, so lifting the pointer while the key is still down sends nothing.
 */
#include "engine/input/SeatButton.h"

#include "engine/core/Listeners.h"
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
    Notify(IsHeld() ? onPress : onRelease);
}

void SeatButton::OnEnable() {
    InputSystem& input = InputSystem::Get();
    input.Register(*this);
    deviceHeld_ = false;
    pointerHeld_ = false;
}

void SeatButton::OnDisable() {
    // Both flags are cleared directly rather than through Changed, so these lines send no release.
    pointerHeld_ = false;
    deviceHeld_ = false;
    InputSystem::Get().Unregister(*this);
}

}  // namespace engine
