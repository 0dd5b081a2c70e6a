#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// The one button of a seat in one-button games. A pointer on it, the seat's action key, the
// gamepad's south button or a script hold it; press and release events go to the listeners.
class SeatButton : public Component {
public:
    int seat = 0;
    std::vector<std::function<void()>> onPress;
    std::vector<std::function<void()>> onRelease;

    // Called by the UI for a pointer going down on the button and coming up (or leaving).
    void PointerDown();
    void PointerUp();

    bool IsHeld() const { return pointerHeld_ || deviceHeld_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class InputSystem;
    void SetDeviceHeld(bool held);
    void Changed(bool wasHeld);

    bool pointerHeld_ = false;
    bool deviceHeld_ = false;
};

}  // namespace engine
