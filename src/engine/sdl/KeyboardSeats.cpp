/*
 * Remembers which seat keys are down and turns them into a stick and a button for each seat. Key
 * and ReleaseAll only change that memory; the input system hears of it when Apply or ApplyAll
 * sends the held state.
 */
#include "engine/sdl/KeyboardSeats.h"

#include <numbers>

namespace engine {

const std::array<KeyboardSeats::Binding, kSeatCount>& KeyboardSeats::Bindings() {
    // Each row is one seat, its index the seat number, in the order up, left, down, right, button.
    static const std::array<Binding, kSeatCount> bindings = {{
        {SDL_SCANCODE_W, SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D, SDL_SCANCODE_SPACE},
        {SDL_SCANCODE_UP, SDL_SCANCODE_LEFT, SDL_SCANCODE_DOWN, SDL_SCANCODE_RIGHT, SDL_SCANCODE_RETURN},
        {SDL_SCANCODE_I, SDL_SCANCODE_J, SDL_SCANCODE_K, SDL_SCANCODE_L, SDL_SCANCODE_H},
        {SDL_SCANCODE_KP_8, SDL_SCANCODE_KP_4, SDL_SCANCODE_KP_5, SDL_SCANCODE_KP_6, SDL_SCANCODE_KP_0},
    }};
    return bindings;
}

int KeyboardSeats::Key(SDL_Scancode code, bool down) {
    const auto& bindings = Bindings();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const Binding& b = bindings[static_cast<size_t>(seat)];
        Held& held = held_[static_cast<size_t>(seat)];
        // Points at the held flag this code belongs to, or null. No scancode is in two rows, so
        // the first match is the only one.
        bool* key = code == b.up       ? &held.up
                    : code == b.left   ? &held.left
                    : code == b.down   ? &held.down
                    : code == b.right  ? &held.right
                    : code == b.button ? &held.button
                                       : nullptr;
        if (key != nullptr) {
            *key = down;
            return seat;
        }
    }
    return -1;
}

void KeyboardSeats::ReleaseAll() {
    held_.fill(Held{});
}

glm::vec2 KeyboardSeats::Stick(int seat) const {
    const Held& held = held_[static_cast<size_t>(seat)];
    const glm::vec2 value{(held.right ? 1.0f : 0.0f) - (held.left ? 1.0f : 0.0f),
                          (held.up ? 1.0f : 0.0f) - (held.down ? 1.0f : 0.0f)};
    // Two neighbouring keys give (1, 1), of length 1.41; dividing makes it about (0.71, 0.71), as
    // long as a single key's push.
    return value.x != 0.0f && value.y != 0.0f ? value / std::numbers::sqrt2_v<float> : value;
}

bool KeyboardSeats::Button(int seat) const {
    return held_[static_cast<size_t>(seat)].button;
}

void KeyboardSeats::Apply(int seat) const {
    InputSystem& input = InputSystem::Get();
    input.SetStick(seat, InputSource::Keyboard, Stick(seat));
    input.SetButton(seat, InputSource::Keyboard, Button(seat));
}

void KeyboardSeats::ApplyAll() const {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        Apply(seat);
    }
}

}  // namespace engine
