#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/input/InputSystem.h"

namespace engine {

// Gamepads through SDL's game controller API, each on a seat of its own: the first pad to connect
// takes the first free seat, a pad that leaves frees its seat (and releases its stick and button).
// The left stick, with a radial dead zone, and the d-pad feed the seat's stick; the south button
// its button.
class GamepadSeats {
public:
    static constexpr float kDeadZone = 0.2f;

    GamepadSeats() = default;
    ~GamepadSeats();
    GamepadSeats(const GamepadSeats&) = delete;
    GamepadSeats& operator=(const GamepadSeats&) = delete;

    // SDL_CONTROLLERDEVICEADDED carries a device index; the others an instance id.
    void Added(int deviceIndex);
    void Removed(SDL_JoystickID id);
    void Axis(SDL_JoystickID id, uint8_t axis, int16_t value);
    void Button(SDL_JoystickID id, uint8_t button, bool down);

    // The seat a pad plays, or -1.
    int SeatOf(SDL_JoystickID id) const;
    int Count() const;

    // Inside the dead zone exactly 0; beyond it rescaled, so the stick still reaches 1.
    static glm::vec2 ApplyDeadZone(glm::vec2 raw);

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID id = -1;
        glm::vec2 stick{0.0f};  // y up
        bool up = false, down = false, left = false, right = false;
        bool south = false;
    };
    void Apply(int seat) const;

    std::array<Pad, kSeatCount> seats_{};
};

}  // namespace engine
