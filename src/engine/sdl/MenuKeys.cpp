/*
 * Translates key, pad button and stick events into menu steps, or nothing when an event means
 * none. Keys and buttons are mapped from the single event alone; the stick needs memory, so
 * OfPadAxis keeps for each pad and axis whether it is already pushed out.
 */
#include "engine/sdl/MenuKeys.h"

#include <cmath>

namespace engine {

std::optional<NavKey> MenuKeys::OfKey(const SDL_KeyboardEvent& key) {
    if (key.type != SDL_KEYDOWN) {
        return std::nullopt;
    }
    // Moves and Tab pass repeats on, so holding them keeps stepping; only Submit and Back look at
    // this.
    const bool repeat = key.repeat != 0;
    switch (key.keysym.scancode) {
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W:
            return NavKey::Up;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S:
            return NavKey::Down;
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A:
            return NavKey::Left;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D:
            return NavKey::Right;
        case SDL_SCANCODE_TAB:
            return (key.keysym.mod & KMOD_SHIFT) != 0 ? NavKey::Previous : NavKey::Next;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_SPACE:
            // A held key presses once.
            return repeat ? std::nullopt : std::optional(NavKey::Submit);
        case SDL_SCANCODE_ESCAPE:
            return repeat ? std::nullopt : std::optional(NavKey::Back);
        default:
            return std::nullopt;
    }
}

// The number alone does not tell a press from a release, so the caller has to pass presses only.
std::optional<NavKey> MenuKeys::OfPadButton(uint8_t button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return NavKey::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return NavKey::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return NavKey::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return NavKey::Right;
        case SDL_CONTROLLER_BUTTON_A:
            return NavKey::Submit;
        case SDL_CONTROLLER_BUTTON_B:
            return NavKey::Back;
        default:
            return std::nullopt;
    }
}

std::optional<NavKey> MenuKeys::OfPadAxis(SDL_JoystickID pad, uint8_t axis, int16_t value) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) {
        return std::nullopt;
    }
    const float amount = static_cast<float>(value) / 32767.0f;
    // A pad's first stick event adds its entry, with both axes at rest.
    Stick& stick = sticks_[pad];
    bool& out = axis == SDL_CONTROLLER_AXIS_LEFTX ? stick.xOut : stick.yOut;
    // 20000 (0.61) steps once, 15000 (0.46) still counts as out, and 9000 (0.27) lets the next
    // push step. The gap keeps a stick trembling near 0.6 from stepping again and again.
    if (out) {
        out = std::abs(amount) > kStickStep * 0.5f;
        return std::nullopt;
    }
    if (std::abs(amount) < kStickStep) {
        return std::nullopt;
    }
    out = true;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        return amount < 0.0f ? NavKey::Left : NavKey::Right;
    }
    // SDL's y axis points down.
    return amount < 0.0f ? NavKey::Up : NavKey::Down;
}

}  // namespace engine
