/*
 * Feeds made-up keyboard, mouse, touch and gamepad input to the window and checks what reaches the
 * seats, the UI and the game. The helpers turn canvas positions into the units SDL reports and
 * push events into its queue; nothing happens until Frames runs and the window reads them, so the
 * tests alternate between pushing and running a frame. Events pushed before one frame are handled
 * in that frame, in order. Gamepads take another way in: VirtualPad plugs in a virtual SDL
 * joystick, which needs a frame to be opened before its axes and buttons can be set.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenStick.h"
#include "engine/input/SeatButton.h"
#include "engine/input/WindowEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/OnScreenStickKnob.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

// Events pushed into SDL's queue as a device would, read by the window in the next frame. The
// window is 1280 x 720, so a canvas unit is two thirds of a pixel and canvas y runs up.
class WindowInputTest : public WindowTest {
protected:
    // The canvas is made once the base class has loaded the scene, and the tests hang their
    // elements on it.
    WindowInputTest() { canvas_ = MakeCanvas(); }

    // Only the scancode names the key; the keycode stays 0, so the window has to go by the key's
    // place on the keyboard. SDL copies the event into its queue, so a local is enough.
    static void Key(SDL_Scancode code, bool down, Uint16 mod = KMOD_NONE, bool repeat = false) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.scancode = code;
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
    }
    // Turns y over and scales by 2/3: {450, 300} becomes (300, 520). The cast drops fractions, so
    // a position can be off by up to a pixel, which is why checks on mouse positions allow some
    // tolerance.
    static glm::ivec2 WindowPixel(glm::vec2 canvas) {
        return {static_cast<int>(canvas.x * 2 / 3), static_cast<int>((1080.0f - canvas.y) * 2 / 3)};
    }
    static void Mouse(Uint32 type, glm::vec2 canvas) {
        const glm::ivec2 at = WindowPixel(canvas);
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union, so the position must go into the member that fits the type: motion
        // for moves, button for presses and releases.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = at.x;
            event.motion.y = at.y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = at.x;
            event.button.y = at.y;
        }
        SDL_PushEvent(&event);
    }
    static void Finger(Uint32 type, SDL_FingerID finger, glm::vec2 canvas) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        // SDL gives touches as fractions of the window with y running down: {200, 200} becomes
        // about (0.104, 0.815).
        event.tfinger.x = canvas.x / 1920.0f;
        event.tfinger.y = 1.0f - canvas.y / 1080.0f;
        SDL_PushEvent(&event);
    }
    static InputSystem& Input() { return InputSystem::Get(); }

    // Makes a 200 x 200 button that logs its presses and releases. The callbacks keep the events
    // pointer, so the vector must live for as long as the button can be used.
    SeatButton* SeatButtonAt(int seat, glm::vec2 min, std::vector<std::string>* events) {
        GameObject* object = Element("Button" + std::to_string(seat), canvas_, min, {200, 200});
        object->AddComponent<Image>();
        auto* button = object->AddComponent<SeatButton>();
        button->seat = seat;
        button->onPress.push_back([events, seat] { events->push_back("press " + std::to_string(seat)); });
        button->onRelease.push_back([events, seat] { events->push_back("release " + std::to_string(seat)); });
        return button;
    }

    GameObject* canvas_;
};

TEST_F(WindowInputTest, EachSeatsKeysFeedItsStickWithANormalisedDiagonal) {
    struct Case {
        const char* name;
        int seat;
        std::vector<SDL_Scancode> keys;
        glm::vec2 stick;
    };
    // The length of each part of a diagonal: W and D add up to (1, 1), scaled down to (0.707,
    // 0.707) so that a diagonal is no faster than a straight push.
    const float d = 1.0f / std::sqrt(2.0f);
    const Case cases[] = {
        {"W", 0, {SDL_SCANCODE_W}, {0, 1}},
        {"W and D", 0, {SDL_SCANCODE_W, SDL_SCANCODE_D}, {d, d}},
        {"A and D cancel", 0, {SDL_SCANCODE_A, SDL_SCANCODE_D}, {0, 0}},
        {"S and A", 0, {SDL_SCANCODE_S, SDL_SCANCODE_A}, {-d, -d}},
        {"arrow left", 1, {SDL_SCANCODE_LEFT}, {-1, 0}},
        {"arrows down and right", 1, {SDL_SCANCODE_DOWN, SDL_SCANCODE_RIGHT}, {d, -d}},
        {"I", 2, {SDL_SCANCODE_I}, {0, 1}},
        {"J and K", 2, {SDL_SCANCODE_J, SDL_SCANCODE_K}, {-d, -d}},
        {"L", 2, {SDL_SCANCODE_L}, {1, 0}},
        {"numpad 8 and 6", 3, {SDL_SCANCODE_KP_8, SDL_SCANCODE_KP_6}, {d, d}},
        {"numpad 5", 3, {SDL_SCANCODE_KP_5}, {0, -1}},
        {"numpad 4", 3, {SDL_SCANCODE_KP_4}, {-1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const SDL_Scancode key : c.keys) {
            Key(key, true);
        }
        Frames(1);
        // The other seats are checked as well, so a key that also moved someone else's stick would
        // fail.
        for (int seat = 0; seat < kSeatCount; ++seat) {
            const glm::vec2 stick = Input().DeviceStick(seat);
            const glm::vec2 expected = seat == c.seat ? c.stick : glm::vec2(0.0f);
            EXPECT_NEAR(stick.x, expected.x, 1e-6f) << "seat " << seat;
            EXPECT_NEAR(stick.y, expected.y, 1e-6f) << "seat " << seat;
        }
        // Let go before the next case, whose keys would otherwise add to these.
        for (const SDL_Scancode key : c.keys) {
            Key(key, false);
        }
        Frames(1);
        EXPECT_EQ(Input().DeviceStick(c.seat), glm::vec2(0.0f)) << "released reads exactly (0, 0)";
    }
}

TEST_F(WindowInputTest, EachSeatsButtonKeyPressesAndReleasesItsSeatButton) {
    std::vector<std::string> events;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        SeatButtonAt(seat, {100.0f + 300.0f * static_cast<float>(seat), 100}, &events);
    }
    // Indexed by seat, so the order matters.
    const SDL_Scancode keys[] = {SDL_SCANCODE_SPACE, SDL_SCANCODE_RETURN, SDL_SCANCODE_H, SDL_SCANCODE_KP_0};
    // From the last seat to the first, so the log shows that each key found its own button and not
    // just the next one in order.
    for (int seat = kSeatCount - 1; seat >= 0; --seat) {
        Key(keys[seat], true);
        Frames(1);
        Key(keys[seat], true, KMOD_NONE, true);  // a held key repeats; it presses nothing more
        Frames(1);
        Key(keys[seat], false);
        Frames(1);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"press 3", "release 3", "press 2", "release 2", "press 1",
                                                "release 1", "press 0", "release 0"}));
}

TEST_F(WindowInputTest, KeysHeldWhenTheWindowLosesFocusAreLetGo) {
    Key(SDL_SCANCODE_D, true);
    Key(SDL_SCANCODE_SPACE, true);
    Frames(1);
    // Shows that the keys had arrived; otherwise the zeros below would prove nothing.
    ASSERT_EQ(Input().DeviceStick(0), glm::vec2(1, 0));
    ASSERT_TRUE(Input().DeviceButton(0));
    // No key-up events are sent: the window must let go by itself when the focus leaves, since the
    // real key-ups may go to another window.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    Frames(1);
    EXPECT_EQ(Input().DeviceStick(0), glm::vec2(0, 0));
    EXPECT_FALSE(Input().DeviceButton(0));
}

TEST_F(WindowInputTest, TheMouseDragsASticksKnobInsideItsRingAndLetsGoToExactlyZero) {
    GameObject* ring = Element("Stick", canvas_, {300, 200}, {200, 200});  // centre (400, 300), radius 100
    ring->AddComponent<Image>();
    auto* stick = ring->AddComponent<OnScreenStick>();
    stick->horizontalAxis = "Horizontal1";
    stick->verticalAxis = "Vertical1";
    GameObject* knob = GameObject::Create("Knob", ring);
    auto* knobRect = knob->AddComponent<RectTransform>(RectTransformDef{.sizeDelta = {60, 60}});
    ring->AddComponent<OnScreenStickKnob>(knobRect);
    // 50 units right of the centre with a radius of 100 gives 0.5.
    Mouse(SDL_MOUSEBUTTONDOWN, {450, 300});
    Frames(1);
    // Before `::` only types and namespaces are looked up, so this finds the engine's Input and
    // not the fixture's function of that name.
    EXPECT_NEAR(Input::GetAxis("Horizontal1"), 0.5f, 0.02f);
    EXPECT_NEAR(Input::GetAxis("Vertical1"), 0.0f, 0.02f);
    Mouse(SDL_MOUSEMOTION, {400, 600});  // far above the ring: the knob stays on its edge
    Frames(1);
    // The pointer is 300 above the centre, three times the radius, and is cut to 1.
    EXPECT_NEAR(Input::GetAxis("Vertical1"), 1.0f, 1e-4f);
    EXPECT_NEAR(knobRect->AnchoredPosition().y, 100.0f, 0.1f) << "the knob follows to the ring";
    Mouse(SDL_MOUSEBUTTONUP, {400, 600});
    Frames(1);
    // Compared exactly: a small rest left in the value would keep a player drifting.
    EXPECT_EQ(stick->Value(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(knobRect->AnchoredPosition(), glm::vec2(0.0f, 0.0f));
}

TEST_F(WindowInputTest, FourFingersHoldFourSeatButtonsEachKeepingItsOwnPointer) {
    std::vector<std::string> events;
    std::vector<SeatButton*> buttons;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        buttons.push_back(SeatButtonAt(seat, {100.0f + 400.0f * static_cast<float>(seat), 100}, &events));
    }
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Fingers 100 to 103 go to the buttons' centres, x 200, 600, 1000 and 1400.
        Finger(SDL_FINGERDOWN, 100 + seat, {200.0f + 400.0f * static_cast<float>(seat), 200});
    }
    Frames(1);
    for (SeatButton* button : buttons) {
        EXPECT_TRUE(button->IsHeld());
    }
    // {220, 250} lies within button 0, which covers 100 to 300 both ways and is already held by
    // finger 100.
    Finger(SDL_FINGERMOTION, 101, {220, 250});  // seat 1's finger wanders onto seat 0's button
    Finger(SDL_FINGERUP, 102, {1000, 200});
    Frames(1);
    EXPECT_TRUE(buttons[0]->IsHeld());
    EXPECT_FALSE(buttons[1]->IsHeld()) << "sliding off lets go";
    EXPECT_FALSE(buttons[2]->IsHeld());
    EXPECT_TRUE(buttons[3]->IsHeld());
    for (SDL_FingerID finger : {100, 101, 103}) {
        // Lifted at {0, 0}, away from the buttons, so the releases have to be matched by finger
        // and not by place.
        Finger(SDL_FINGERUP, finger, {0, 0});
    }
    Frames(1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "press 0"), 1)
        << "a second finger presses nothing more";
    EXPECT_FALSE(buttons[0]->IsHeld());
    EXPECT_FALSE(buttons[3]->IsHeld());
}

// A gamepad made of software, plugged in for as long as the object lives. It is known by its
// instance id, because SDL's device indexes shift when another pad comes or goes. index_ must stay
// declared before id_, whose initialiser reads it.
class VirtualPad {
public:
    VirtualPad()
        : index_(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0)),
          id_(SDL_JoystickGetDeviceInstanceID(index_)) {}
    ~VirtualPad() { Unplug(); }
    // Looks up the pad's present index by its id. A second call, such as the destructor's after an
    // explicit one, finds no match and does nothing.
    void Unplug() {
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id_) {
                SDL_JoystickDetachVirtual(i);
                return;
            }
        }
    }
    // The pad must have been opened (a frame after it was plugged in).
    void Axis(SDL_GameControllerAxis axis, float value) {
        // value runs from -1 to 1. Scaling by 32767 keeps both ends within Sint16, whose range is
        // -32768 to 32767.
        SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(id_), axis, static_cast<Sint16>(value * 32767));
    }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(id_), button, down ? 1 : 0);
    }
    bool Plugged() const { return index_ >= 0; }

private:
    int index_;
    SDL_JoystickID id_;
};

TEST_F(WindowInputTest, GamepadsTakeSeatsInTheOrderTheyConnectAndFreeThemWhenTheyLeave) {
    // The off-screen window never has the focus, and SDL gives pads to a focused window only.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // On the heap so that it can be unplugged halfway through, by reset.
    auto first = std::make_unique<VirtualPad>();
    ASSERT_TRUE(first->Plugged()) << SDL_GetError();
    VirtualPad second;
    // The window opens both pads in this frame; before it, SDL finds no joystick for their ids.
    Frames(1);
    first->Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.6f);
    second.Axis(SDL_CONTROLLER_AXIS_LEFTY, 1.0f);
    Frames(1);
    // The range past the dead zone is stretched back to 0 to 1: (0.6 - 0.2) / (1 - 0.2) = 0.5.
    EXPECT_NEAR(Input().DeviceStick(0).x, 0.5f, 1e-3f) << "0.6 past a dead zone of 0.2 is half way";
    EXPECT_NEAR(Input().DeviceStick(1).y, -1.0f, 1e-3f) << "down on the pad is down in the game";

    first->Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.15f);
    second.Button(SDL_CONTROLLER_BUTTON_A, true);
    Frames(1);
    EXPECT_EQ(Input().DeviceStick(0), glm::vec2(0.0f)) << "inside the dead zone reads exactly 0";
    EXPECT_TRUE(Input().DeviceButton(1)) << "the south button";
    // The left stick is still fully down from before, so (-1, 0) shows that the d-pad replaces it
    // and isn't added to it.
    second.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Frames(1);
    EXPECT_EQ(Input().DeviceStick(1), glm::vec2(-1.0f, 0.0f)) << "the d-pad wins over the stick";

    second.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    first->Axis(SDL_CONTROLLER_AXIS_LEFTX, 1.0f);
    Frames(1);
    ASSERT_NEAR(Input().DeviceStick(0).x, 1.0f, 1e-3f);
    // Its axis was at full when it left, so the zero below shows that the seat was cleared.
    first.reset();  // unplugged: the first seat is free again
    Frames(1);
    EXPECT_EQ(Input().DeviceStick(0), glm::vec2(0.0f));
    EXPECT_NEAR(Input().DeviceStick(1).y, -1.0f, 1e-3f) << "the other pad keeps its seat";
    // Seat 1 is still taken by the second pad, so the third gets seat 0 and not the next number
    // up.
    VirtualPad third;
    Frames(1);
    third.Axis(SDL_CONTROLLER_AXIS_LEFTY, -1.0f);
    Frames(1);
    EXPECT_NEAR(Input().DeviceStick(0).y, 1.0f, 1e-3f) << "a new pad takes the free seat";
    // Hints are shared by the whole process, so this one is put back for the tests that follow.
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

TEST_F(WindowInputTest, TypingGoesToTheFocusedFieldAndNotToTheSeats) {
    GameObject* fieldObject = Element("Name", canvas_, {600, 500}, {600, 100});
    fieldObject->AddComponent<Image>();
    GameObject* label = Element("Label", fieldObject, {0, 0}, {600, 100});
    auto* text = label->AddComponent<Text>();
    std::vector<std::string> ended;
    auto* field =
        fieldObject->AddComponent<InputField>(InputFieldDef{.characterLimit = 5, .textComponent = text});
    field->onEndEdit.push_back([&](const std::string& value) { ended.push_back(value); });
    // A click in the middle of the field, which spans 600 to 1200 by 500 to 600, gives it the
    // focus.
    Mouse(SDL_MOUSEBUTTONDOWN, {900, 550});
    Mouse(SDL_MOUSEBUTTONUP, {900, 550});
    Frames(1);
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(SDL_IsTextInputActive()) << "SDL's text input runs while a field has the focus";
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // SDL's text buffer holds 32 bytes, plenty for these seven letters and the closing zero.
    std::strcpy(typed.text.text, "wasdxyz");
    SDL_PushEvent(&typed);
    // Typing a letter sends both a text event and a key event; W is seat 0's up key, so the key
    // event must not reach the seat.
    Key(SDL_SCANCODE_W, true);
    Frames(1);
    EXPECT_EQ(field->GetText(), "wasdx") << "cut to the character limit";
    EXPECT_EQ(Input().DeviceStick(0), glm::vec2(0.0f)) << "typing a name moves no seat";
    // Both in one frame and in this order: Backspace turns "wasdx" into "wasd", then Return ends
    // the edit with it.
    Key(SDL_SCANCODE_BACKSPACE, true);
    Key(SDL_SCANCODE_RETURN, true);
    Frames(1);
    EXPECT_EQ(ended, (std::vector<std::string>{"wasd"}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(Input().DeviceButton(1)) << "the Enter that submitted presses no seat button";
    EXPECT_FALSE(SDL_IsTextInputActive());
    // W is still down from the typing, so it is let go and pressed anew, now that no field has the
    // focus.
    Key(SDL_SCANCODE_W, false);
    Key(SDL_SCANCODE_W, true);
    Frames(1);
    EXPECT_EQ(Input().DeviceStick(0), glm::vec2(0.0f, 1.0f));
}

// Stands for a scene's pause panel.
class PausePanel : public Component {
public:
    // Counts the back requests that reached the panel. It handles each of them, so older listeners
    // aren't asked.
    int opened = 0;
    void OnEnable() override {
        WindowEvents::Get().AddBackListener(*this, [this] {
            ++opened;
            return true;
        });
    }
};

TEST_F(WindowInputTest, EscAsksTheScenesPausePanelAndDoesNothingWithoutOne) {
    // Pressed while there is no panel. The count of 1 further down also shows that this press
    // isn't saved up for a panel that appears later.
    Key(SDL_SCANCODE_ESCAPE, true);
    Frames(1);
    auto* panel = GameObject::Create("Pause")->AddComponent<PausePanel>();
    Key(SDL_SCANCODE_ESCAPE, false);
    Key(SDL_SCANCODE_ESCAPE, true);
    Frames(1);
    EXPECT_EQ(panel->opened, 1);
    // Marked as a repeat, as SDL does for a key that is held down.
    Key(SDL_SCANCODE_ESCAPE, true, KMOD_NONE, true);
    Frames(1);
    EXPECT_EQ(panel->opened, 1) << "a held Esc asks once";
}

TEST_F(WindowInputTest, TheWheelScrollsAndPressesOnNoUiAreWorldTaps) {
    MainCamera(5.0f);
    GameObject* view = Element("View", canvas_, {0, 0}, {400, 400});
    view->AddComponent<Image>();
    // The content spans -800 to 400 in the view, with its top at the view's top, so the view
    // starts scrolled to the top with 800 units to go.
    GameObject* content = Element("Content", view, {0, -800}, {400, 1200});
    content->AddComponent<Image>();
    auto* scroll =
        view->AddComponent<ScrollRect>(ScrollRectDef{.content = content->GetComponent<RectTransform>(),
                                                     .viewport = view->GetComponent<RectTransform>(),
                                                     .movementType = ScrollMovement::Clamped});
    std::vector<glm::vec2> taps;
    // Only an owner for the tap listener; its own back listener plays no part here.
    auto* listener = GameObject::Create("Props")->AddComponent<PausePanel>();
    WindowEvents::Get().AddTapListener(*listener, [&](glm::vec2 world) { taps.push_back(world); });
    Frames(1);
    const float before = scroll->VerticalNormalizedPosition();
    // A wheel event is sent without a position, so the pointer has to be over the view beforehand.
    Mouse(SDL_MOUSEMOTION, {200, 200});
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    wheel.wheel.preciseY = -2.0f;
    SDL_PushEvent(&wheel);
    Frames(1);
    EXPECT_LT(scroll->VerticalNormalizedPosition(), before) << "wheel down scrolls down";

    Mouse(SDL_MOUSEBUTTONDOWN, {200, 200});  // on the scroll view: no world tap
    Mouse(SDL_MOUSEBUTTONUP, {200, 200});
    // Canvas {1068, 594} is pixel (712, 324), which is (72 / 72, 36 / 72) from the centre. The tap
    // counts on the press; no release is sent.
    Mouse(SDL_MOUSEBUTTONDOWN, {960 + 108, 540 + 54});  // 72 pixels, a world unit, right and half up
    Frames(1);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_NEAR(taps[0].x, 1.0f, 0.02f);
    EXPECT_NEAR(taps[0].y, 0.5f, 0.02f);
}

TEST_F(WindowInputTest, WindowKeysToggleFullscreenAndTheOverlayAndClosingQuits) {
    // Compared with the state at the start, so the test doesn't depend on which mode the window
    // opens in.
    const bool fullscreen = window_->IsFullscreen();
    Key(SDL_SCANCODE_RETURN, true, KMOD_LALT);
    Key(SDL_SCANCODE_F3, true);
    Frames(1);
    EXPECT_NE(window_->IsFullscreen(), fullscreen);
    EXPECT_TRUE(window_->OverlayVisible());
    // Return by itself is seat 1's button, so the Alt in the event is what sets this press apart.
    EXPECT_FALSE(Input().DeviceButton(1)) << "Alt+Enter is not seat 2's button";
    Key(SDL_SCANCODE_F11, true);
    Frames(1);
    EXPECT_EQ(window_->IsFullscreen(), fullscreen);
    EXPECT_FALSE(window_->QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Frames(1);
    // The window only notes the wish to quit, and RunFrame returns as usual; ending the loop is up
    // to whoever runs it.
    EXPECT_TRUE(window_->QuitRequested());
}

}  // namespace
}  // namespace engine::testing
