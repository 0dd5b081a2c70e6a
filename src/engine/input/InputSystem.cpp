/*
 * Stores stick and button state per seat and source, merges the sources when read, and turns
 * button changes into events once a frame. The setters only store; OnInput compares the merged
 * buttons with the last frame and tells the registered seat buttons. GetAxis goes the other way,
 * from an axis name to an on-screen stick, which may in turn read DeviceStick. The registries hold
 * plain pointers, so sticks and buttons must unregister before they are freed.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/OnScreenStick.h"
#include "engine/input/SeatButton.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// The enum value is the column in sticks_ and buttons_, so a new source needs both arrays widened
// beyond 3.
size_t Index(InputSource source) {
    return static_cast<size_t>(source);
}

// Keeps the direction and limits the length to 1: (3, 4) has length 5 and becomes (0.6, 0.8),
// while (0.3, 0.4) stays. A non-finite value counts as released.
glm::vec2 ClampToUnit(glm::vec2 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        return glm::vec2(0.0f);
    }
    const float length = glm::length(value);
    return length > 1.0f ? value / length : value;
}

}  // namespace

InputSystem& InputSystem::Get() {
    return Engine::Current().GetOrAddSystem<InputSystem>();
}

bool InputSystem::ValidSeat(int seat) {
    if (seat < 0 || seat >= kSeatCount) {
        Log::Error("seat " + std::to_string(seat) + " is outside 0-3");
        return false;
    }
    return true;
}

void InputSystem::SetStick(int seat, InputSource source, glm::vec2 value) {
    if (ValidSeat(seat)) {
        sticks_[seat][Index(source)] = ClampToUnit(value);
    }
}

void InputSystem::SetButton(int seat, InputSource source, bool held) {
    if (ValidSeat(seat)) {
        buttons_[seat][Index(source)] = held;
    }
}

void InputSystem::ClearSource(InputSource source) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        sticks_[seat][Index(source)] = glm::vec2(0.0f);
        buttons_[seat][Index(source)] = false;
    }
}

glm::vec2 InputSystem::DeviceStick(int seat) const {
    if (seat < 0 || seat >= kSeatCount) {
        return glm::vec2(0.0f);
    }
    // The first source that is not exactly zero wins whole; nothing is blended. A gamepad at (0.1,
    // 0) hides a keyboard at (1, 0), so drift must be removed before SetStick.
    for (InputSource source : {InputSource::Script, InputSource::Gamepad, InputSource::Keyboard}) {
        const glm::vec2 value = sticks_[seat][Index(source)];
        if (value.x != 0.0f || value.y != 0.0f) {
            return value;
        }
    }
    return glm::vec2(0.0f);
}

// Unlike sticks, buttons have no priority: the seat's button is released only when every source
// has let go.
bool InputSystem::DeviceButton(int seat) const {
    if (seat < 0 || seat >= kSeatCount) {
        return false;
    }
    const auto& held = buttons_[seat];
    return std::any_of(held.begin(), held.end(), [](bool b) { return b; });
}

float InputSystem::GetAxis(std::string_view axisName) const {
    if (axisName.empty()) {
        return 0.0f;
    }
    // The most recently switched-on stick owns a name that two sticks share.
    for (auto it = activeSticks_.rbegin(); it != activeSticks_.rend(); ++it) {
        const OnScreenStick& stick = **it;
        // The first stick with a matching name answers even when its value is 0; older ones are
        // not asked.
        if (stick.horizontalAxis == axisName) {
            return stick.Value().x;
        }
        if (stick.verticalAxis == axisName) {
            return stick.Value().y;
        }
    }
    return 0.0f;
}

void InputSystem::OnInput() {
    // Device buttons turn into press and release events once a frame, before the frame's Starts.
    std::array<bool, kSeatCount> changed{};
    bool any = false;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const bool held = DeviceButton(seat);
        changed[static_cast<size_t>(seat)] = held != buttonsLastFrame_[seat];
        any = any || changed[static_cast<size_t>(seat)];
        // Recorded for all seats before any listener runs. A press and release between two calls
        // leaves no change and sends nothing.
        buttonsLastFrame_[seat] = held;
    }
    if (!any) {
        return;
    }
    // A listener may add or remove buttons: walk a copy, skipping those gone meanwhile.
    buttonSnapshot_ = activeButtons_;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (!changed[static_cast<size_t>(seat)]) {
            continue;
        }
        const bool held = buttonsLastFrame_[seat];
        for (SeatButton* button : buttonSnapshot_) {
            if (button->seat == seat &&
                std::find(activeButtons_.begin(), activeButtons_.end(), button) != activeButtons_.end()) {
                button->SetDeviceHeld(held);
            }
        }
    }
}

void InputSystem::OnSceneLoading() {
    // A key held across a load presses nothing in the new scene until it is pressed again.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Letting go after the load still counts as a change, so the release is sent.
        buttonsLastFrame_[seat] = DeviceButton(seat);
    }
}

void InputSystem::Register(OnScreenStick& stick) {
    // Appending keeps the newest last, which GetAxis relies on.
    activeSticks_.push_back(&stick);
}

void InputSystem::Unregister(OnScreenStick& stick) {
    std::erase(activeSticks_, &stick);
}

void InputSystem::Register(SeatButton& button) {
    activeButtons_.push_back(&button);
}

void InputSystem::Unregister(SeatButton& button) {
    std::erase(activeButtons_, &button);
}

}  // namespace engine
