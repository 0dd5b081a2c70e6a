#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"

namespace engine {

class OnScreenStick;
class SeatButton;

inline constexpr int kSeatCount = 4;

// Where a seat's device input comes from. A script (the headless runner, a test) wins over a
// gamepad, a gamepad over the keyboard.
enum class InputSource { Keyboard, Gamepad, Script };

// Per-seat sticks and buttons fed by devices and scripts, and the registry of the on-screen
// sticks and seat buttons that game code reads. Reached through InputSystem::Get().
class InputSystem final : public EngineSystem {
public:
    static InputSystem& Get();

    // Device input of a seat; a released stick is exactly (0, 0).
    void SetStick(int seat, InputSource source, glm::vec2 value);
    void SetButton(int seat, InputSource source, bool held);
    void ClearSource(InputSource source);
    glm::vec2 DeviceStick(int seat) const;
    bool DeviceButton(int seat) const;

    // The value of the switched-on stick that owns this axis name, or 0.
    float GetAxis(std::string_view axisName) const;

    void OnInput() override;
    void OnSceneLoading() override;

private:
    friend class OnScreenStick;
    friend class SeatButton;
    void Register(OnScreenStick& stick);
    void Unregister(OnScreenStick& stick);
    void Register(SeatButton& button);
    void Unregister(SeatButton& button);
    static bool ValidSeat(int seat);

    std::array<std::array<glm::vec2, 3>, kSeatCount> sticks_{};
    std::array<std::array<bool, 3>, kSeatCount> buttons_{};
    std::array<bool, kSeatCount> buttonsLastFrame_{};
    std::vector<OnScreenStick*> activeSticks_;
    std::vector<SeatButton*> activeButtons_;
    std::vector<SeatButton*> buttonSnapshot_;  // reused by OnInput
};

// Game-facing reads.
class Input {
public:
    static float GetAxis(std::string_view axisName) { return InputSystem::Get().GetAxis(axisName); }
};

}  // namespace engine
