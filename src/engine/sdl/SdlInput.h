#pragma once

#include <SDL.h>

#include "engine/sdl/GamepadSeats.h"
#include "engine/sdl/KeyboardSeats.h"
#include "engine/sdl/MenuKeys.h"
#include "engine/sdl/PointerRouter.h"

namespace engine {

// What the player asked of the window itself, gathered over one pump of events.
struct WindowRequests {
    bool quit = false;
    bool toggleFullscreen = false;  // F11 or Alt+Enter
    bool toggleOverlay = false;     // F3
};

// Sorts the window's SDL events: seat keys and gamepads to the input system, mouse and fingers
// to the UI pointers and world taps, typing to the focused input field, menu keys and pad
// buttons to the UI's focus navigator (Esc and the east button are its back key), and the window's own keys
// to WindowRequests.
class SdlInput {
public:
    void SetWindowSize(glm::vec2 size) { pointers_.SetWindowSize(size); }
    void Handle(const SDL_Event& event, WindowRequests& requests);
    // After a pump: SDL's text input follows whether a field has the focus.
    void EndOfEvents();

    const KeyboardSeats& Keyboard() const { return keyboard_; }
    const GamepadSeats& Gamepads() const { return gamepads_; }
    const PointerRouter& Pointers() const { return pointers_; }

private:
    void Key(const SDL_KeyboardEvent& key, WindowRequests& requests);
    bool EditKey(const SDL_KeyboardEvent& key);
    void LoseFocus();

    KeyboardSeats keyboard_;
    GamepadSeats gamepads_;
    PointerRouter pointers_;
    MenuKeys menuKeys_;
    bool typing_ = false;
};

}  // namespace engine
