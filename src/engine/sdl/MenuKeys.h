#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "engine/ui/FocusNavigator.h"

namespace engine {

// The keys and pad inputs that work the menus: arrows and W A S D move the selection (held keys
// repeat), Tab and Shift+Tab step through it, Enter and Space press, Esc goes back; on a pad the
// d-pad or the left stick moves, the south button presses and the east button goes back. The
// same keys keep driving the seats.
class MenuKeys {
public:
    // The stick's travel that counts as one step; it must come back inside half of it first.
    static constexpr float kStickStep = 0.6f;

    static std::optional<NavKey> OfKey(const SDL_KeyboardEvent& key);
    static std::optional<NavKey> OfPadButton(uint8_t button);
    // A step each time the left stick is pushed out past the step along an axis.
    std::optional<NavKey> OfPadAxis(SDL_JoystickID pad, uint8_t axis, int16_t value);
    void Forget(SDL_JoystickID pad) { sticks_.erase(pad); }

private:
    struct Stick {
        bool xOut = false;
        bool yOut = false;
    };
    std::map<SDL_JoystickID, Stick> sticks_;
};

}  // namespace engine
