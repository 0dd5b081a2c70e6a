/*
 * Checks how stick and button values, set per seat and per source, come out as named axes,
 * on-screen stick values and press or release callbacks. Values go straight into the shared input
 * system, and the stick tests read them back with no frame in between. Device buttons take another
 * path: a test sets the key, runs a frame, and then looks at what the callbacks pushed into
 * events_. Pointer calls go directly to the button component.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenStick.h"
#include "engine/input/SeatButton.h"
#include "engine/platform/Log.h"

#include <cmath>

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    // Scene 0 builds nothing, so the sticks and buttons in play are the ones a test creates
    // itself.
    InputTest() {
        engine_.Scenes().Register(0, "Empty", [] {});
        engine_.LoadNow(0);
    }

    // The suffix becomes part of both axis names and is separate from the seat: seat 0 with "1"
    // owns Horizontal1 and Vertical1.
    OnScreenStick* MakeStick(int seat, const std::string& suffix) {
        OnScreenStick* stick = GameObject::Create("Stick" + suffix)->AddComponent<OnScreenStick>();
        stick->seat = seat;
        stick->horizontalAxis = "Horizontal" + suffix;
        stick->verticalAxis = "Vertical" + suffix;
        return stick;
    }

    void Frame() { engine_.RunFrame(1.0f / 60.0f); }

    // Declared before engine_, so it is destroyed after it: callbacks that captured this still
    // have a live list while the engine goes down.
    std::vector<std::string> events_;
    Engine engine_;
};

TEST_F(InputTest, AxesReadTheStickThatOwnsTheName) {
    OnScreenStick* red = MakeStick(0, "1");
    MakeStick(1, "2");
    InputSystem& input = InputSystem::Get();
    input.SetStick(0, InputSource::Keyboard, {1.0f, 0.0f});
    input.SetStick(1, InputSource::Gamepad, {0.0f, -0.5f});
    EXPECT_EQ(Input::GetAxis("Horizontal1"), 1.0f);
    EXPECT_EQ(Input::GetAxis("Vertical1"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Vertical2"), -0.5f);
    EXPECT_EQ(Input::GetAxis("Horizontal3"), 0.0f) << "no stick owns the name";
    EXPECT_EQ(Input::GetAxis(""), 0.0f);

    red->GetGameObject().SetActive(false);
    EXPECT_EQ(Input::GetAxis("Horizontal1"), 0.0f) << "a switched-off stick reads 0";
}

TEST_F(InputTest, TouchWinsOverDevicesAndReleasesToExactlyZero) {
    OnScreenStick* stick = MakeStick(0, "1");
    InputSystem::Get().SetStick(0, InputSource::Keyboard, {0.0f, 1.0f});
    stick->SetTouch({3.0f, 4.0f});
    // The touch (3, 4) has length 5, and dividing by it gives 0.6 and 0.8. If the keyboard had
    // won, the axes would read 0 and 1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal1"), 0.6f) << "kept inside the unit circle";
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical1"), 0.8f);
    stick->ReleaseTouch();
    // The keyboard still holds (0, 1) once the touch is gone, so it has to go back to zero before
    // the stick can read exactly zero.
    InputSystem::Get().SetStick(0, InputSource::Keyboard, {0.0f, 0.0f});
    EXPECT_EQ(stick->Value(), glm::vec2(0.0f, 0.0f));
}

TEST_F(InputTest, AScriptWinsOverAGamepadAndAGamepadOverTheKeyboard) {
    InputSystem& input = InputSystem::Get();
    input.SetStick(2, InputSource::Keyboard, {1.0f, 0.0f});
    input.SetStick(2, InputSource::Gamepad, {0.0f, 1.0f});
    EXPECT_EQ(input.DeviceStick(2), glm::vec2(0.0f, 1.0f));
    input.SetStick(2, InputSource::Script, {-1.0f, 0.0f});
    EXPECT_EQ(input.DeviceStick(2), glm::vec2(-1.0f, 0.0f));
    input.ClearSource(InputSource::Script);
    input.SetStick(2, InputSource::Gamepad, {0.0f, 0.0f});
    // The keyboard value was set at the beginning and never touched again. It shows through
    // because the script is cleared and a gamepad at zero does not hide a lower source.
    EXPECT_EQ(input.DeviceStick(2), glm::vec2(1.0f, 0.0f));
}

TEST_F(InputTest, BadSeatsAndValuesAreRefused) {
    LogCapture log;
    InputSystem& input = InputSystem::Get();
    input.SetStick(4, InputSource::Keyboard, {1.0f, 0.0f});
    input.SetStick(0, InputSource::Keyboard, {std::nanf(""), 1.0f});
    EXPECT_TRUE(log.Contains("seat 4"));
    // One bad component refuses the whole value: the valid 1.0 beside the NaN is not kept either.
    EXPECT_EQ(input.DeviceStick(0), glm::vec2(0.0f));
    EXPECT_EQ(input.DeviceStick(7), glm::vec2(0.0f));
}

TEST_F(InputTest, SeatButtonsReportPressAndReleaseFromPointersAndDevices) {
    SeatButton* button = GameObject::Create("Button2")->AddComponent<SeatButton>();
    button->seat = 1;
    button->onPress.push_back([this] { events_.push_back("press"); });
    button->onRelease.push_back([this] { events_.push_back("release"); });

    InputSystem::Get().SetButton(1, InputSource::Keyboard, true);
    Frame();
    button->PointerDown();  // already held: no second press
    InputSystem::Get().SetButton(1, InputSource::Keyboard, false);
    Frame();  // still held by the pointer
    button->PointerUp();
    // The release arrives without another frame after PointerUp, and just once, when the second of
    // the two holders lets go.
    EXPECT_EQ(events_, (std::vector<std::string>{"press", "release"}));

    InputSystem::Get().SetButton(0, InputSource::Keyboard, true);
    Frame();
    EXPECT_EQ(events_.size(), 2u) << "another seat's key";
}

TEST_F(InputTest, AKeyHeldWhenAButtonAppearsDoesNotPressIt) {
    InputSystem::Get().SetButton(0, InputSource::Gamepad, true);
    // This frame passes with the key already down and no button there to see it, so the button
    // later meets a held key and not a new press.
    Frame();
    SeatButton* button = GameObject::Create("Button1")->AddComponent<SeatButton>();
    button->onPress.push_back([this] { events_.push_back("press"); });
    Frame();
    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(button->IsHeld());
}

}  // namespace
}  // namespace engine
