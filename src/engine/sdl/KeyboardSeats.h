#pragma once

#include <SDL.h>

#include <array>

#include <glm/glm.hpp>

#include "engine/input/InputSystem.h"

namespace engine {

// The four seats' keys on one keyboard, by physical position (scancodes), so WASD sits under the
// left hand on any layout. Opposite keys cancel; two neighbouring keys give a diagonal of length 1.
class KeyboardSeats {
public:
    struct Binding {
        SDL_Scancode up, left, down, right, button;
    };
    static const std::array<Binding, kSeatCount>& Bindings();

    // Returns the seat of a seat key, after noting it down or up; -1 for other keys.
    int Key(SDL_Scancode code, bool down);
    void ReleaseAll();

    glm::vec2 Stick(int seat) const;
    bool Button(int seat) const;
    // Feeds one seat's keys, or all of them, into the input system as keyboard input.
    void Apply(int seat) const;
    void ApplyAll() const;

private:
    struct Held {
        bool up = false, left = false, down = false, right = false, button = false;
    };
    std::array<Held, kSeatCount> held_{};
};

}  // namespace engine
