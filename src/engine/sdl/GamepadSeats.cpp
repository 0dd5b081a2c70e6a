/*
 * Turns SDL's controller events into the stick and button of a seat. Axis and Button record the
 * raw state in the seat's Pad, and Apply then merges d-pad, stick and button and passes the result
 * to the InputSystem. Events from a pad without a seat are dropped, because SeatOf finds none. A
 * taken seat owns its open controller until Removed or the destructor closes it.
 */
#include "engine/sdl/GamepadSeats.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

// Closes controllers through SDL, so this must run before SDL's controller support is shut down.
GamepadSeats::~GamepadSeats() {
    for (Pad& pad : seats_) {
        if (pad.controller != nullptr) {
            SDL_GameControllerClose(pad.controller);
        }
    }
}

glm::vec2 GamepadSeats::ApplyDeadZone(glm::vec2 raw) {
    const float length = glm::length(raw);
    // Written as a negation so that a NaN length also counts as rest.
    if (!(length > kDeadZone)) {
        return glm::vec2(0.0f);
    }
    const float scaled = std::min(1.0f, (length - kDeadZone) / (1.0f - kDeadZone));
    return raw / length * scaled;
}

int GamepadSeats::SeatOf(SDL_JoystickID id) const {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Free seats keep an id of -1, so the controller test stops an id of -1 from matching one.
        if (seats_[static_cast<size_t>(seat)].controller != nullptr &&
            seats_[static_cast<size_t>(seat)].id == id) {
            return seat;
        }
    }
    return -1;
}

int GamepadSeats::Count() const {
    int count = 0;
    for (const Pad& pad : seats_) {
        count += pad.controller != nullptr ? 1 : 0;
    }
    return count;
}

void GamepadSeats::Added(int deviceIndex) {
    if (SDL_JoystickGetDeviceInstanceID(deviceIndex) >= 0 &&
        SeatOf(SDL_JoystickGetDeviceInstanceID(deviceIndex)) >= 0) {
        return;  // SDL reports pads present at start-up once more
    }
    Pad* free = nullptr;
    int seat = 0;
    for (; seat < kSeatCount; ++seat) {
        if (seats_[static_cast<size_t>(seat)].controller == nullptr) {
            free = &seats_[static_cast<size_t>(seat)];
            break;
        }
    }
    // The seat is looked for before the pad is opened, so a pad left out needs no closing.
    if (free == nullptr) {
        Log::Info("a fifth gamepad connected; every seat has one, so it is not used");
        return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        Log::Warning(std::string("a gamepad could not be opened: ") + SDL_GetError());
        return;
    }
    *free = Pad{};
    free->controller = controller;
    free->id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    const char* name = SDL_GameControllerName(controller);
    Log::Info("gamepad \"" + std::string(name != nullptr ? name : "?") + "\" plays seat " +
              std::to_string(seat + 1));
}

void GamepadSeats::Removed(SDL_JoystickID id) {
    const int seat = SeatOf(id);
    if (seat < 0) {
        return;
    }
    Pad& pad = seats_[static_cast<size_t>(seat)];
    SDL_GameControllerClose(pad.controller);
    pad = Pad{};
    // The emptied pad is applied so that a stick or button held at that moment is released.
    Apply(seat);
    Log::Info("the gamepad of seat " + std::to_string(seat + 1) + " left; the seat is free");
}

void GamepadSeats::Axis(SDL_JoystickID id, uint8_t axis, int16_t value) {
    const int seat = SeatOf(id);
    if (seat < 0) {
        return;
    }
    Pad* pad = &seats_[static_cast<size_t>(seat)];
    // The raw value runs from -32768 to 32767, so the lowest one would land just below -1.
    const float normalized = std::max(-1.0f, static_cast<float>(value) / 32767.0f);
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        pad->stick.x = normalized;
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
        pad->stick.y = -normalized;  // SDL's y points down
    } else {
        return;
    }
    Apply(seat);
}

void GamepadSeats::Button(SDL_JoystickID id, uint8_t button, bool down) {
    const int seat = SeatOf(id);
    if (seat < 0) {
        return;
    }
    Pad* pad = &seats_[static_cast<size_t>(seat)];
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            pad->up = down;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            pad->down = down;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            pad->left = down;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            pad->right = down;
            break;
        case SDL_CONTROLLER_BUTTON_A:
            pad->south = down;
            break;
        default:
            return;
    }
    Apply(seat);
}

void GamepadSeats::Apply(int seat) const {
    const Pad& pad = seats_[static_cast<size_t>(seat)];
    glm::vec2 dpad{(pad.right ? 1.0f : 0.0f) - (pad.left ? 1.0f : 0.0f),
                   (pad.up ? 1.0f : 0.0f) - (pad.down ? 1.0f : 0.0f)};
    // Keeps a diagonal at length 1, about 0.707 on each axis, so it is no faster than a straight
    // press. Opposite keys cancel to 0, and if nothing else is pressed the stick takes over.
    if (dpad.x != 0.0f && dpad.y != 0.0f) {
        dpad = glm::normalize(dpad);
    }
    // The d-pad, when pressed, wins over the stick.
    const glm::vec2 value = dpad != glm::vec2(0.0f) ? dpad : ApplyDeadZone(pad.stick);
    InputSystem& input = InputSystem::Get();
    input.SetStick(seat, InputSource::Gamepad, value);
    input.SetButton(seat, InputSource::Gamepad, pad.south);
}

}  // namespace engine
