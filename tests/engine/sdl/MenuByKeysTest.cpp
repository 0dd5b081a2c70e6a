#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/sdl/SdlInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/SceneHarness.h"

namespace shell {
namespace {

// A player at a keyboard, with no mouse: from the first start's consent through the menu into a
// round, out through the pause panel and back along the menu's screens. Keys go through the
// window's input layer, as they do in the game.
class MenuByKeys : public ::testing::Test {
protected:
    void Key(SDL_Scancode code, bool shift = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.type = SDL_KEYDOWN;
        event.key.keysym.scancode = code;
        event.key.keysym.mod = shift ? KMOD_LSHIFT : KMOD_NONE;
        input_.Handle(event, requests_);
        event.type = SDL_KEYUP;
        event.key.type = SDL_KEYUP;
        input_.Handle(event, requests_);
        harness_.Step(1);
    }
    void Pad(uint8_t button) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERBUTTONDOWN;
        event.cbutton.type = SDL_CONTROLLERBUTTONDOWN;
        event.cbutton.which = 0;
        event.cbutton.button = button;
        input_.Handle(event, requests_);
        event.type = SDL_CONTROLLERBUTTONUP;
        event.cbutton.type = SDL_CONTROLLERBUTTONUP;
        input_.Handle(event, requests_);
        harness_.Step(2);
    }
    void Stick(int16_t y) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.which = 0;
        event.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
        event.caxis.value = y;
        input_.Handle(event, requests_);
        harness_.Step(1);
    }
    static bool Reachable(const std::string& name) {
        for (const engine::Selectable* candidate : engine::UiSystem::Get().Focus().Candidates()) {
            if (candidate->GetGameObject().Name() == name) {
                return true;
            }
        }
        return false;
    }
    static std::string Selected() {
        const engine::Selectable* selected = engine::UiSystem::Get().Focus().Selected();
        return selected != nullptr ? selected->GetGameObject().Name() : "";
    }
    // Tabs to a widget; fails when Tab never reaches it.
    bool TabTo(const std::string& name) {
        for (int tab = 0; tab < 80; ++tab) {
            if (Selected() == name) {
                return true;
            }
            Key(SDL_SCANCODE_TAB);
        }
        std::string reachable;
        for (const engine::Selectable* candidate : engine::UiSystem::Get().Focus().Candidates()) {
            reachable += " " + candidate->GetGameObject().Name();
        }
        ADD_FAILURE() << "Tab never reaches " << name << "; the selection is on " << Selected()
                      << "; reachable:" << reachable;
        return false;
    }
    bool PressByKeys(const std::string& name, SDL_Scancode press = SDL_SCANCODE_RETURN) {
        if (!TabTo(name)) {
            return false;
        }
        Key(press);
        harness_.Step(2);
        return true;
    }
    bool SceneIs(const std::string& name) {
        return harness_.StepUntil([&] { return harness_.LoadedScenes().back() == name; }, 20.0f);
    }

    testsupport::SceneHarness harness_;
    engine::SdlInput input_;
    engine::WindowRequests requests_;
};

TEST_F(MenuByKeys, FromTheIntroThroughTheMenuIntoARoundAndBack) {
    harness_.Load("Intro");
    ASSERT_TRUE(harness_.StepUntil([&] { return harness_.Find("AgeSlider") != nullptr; }, 10.0f));
    // The first key shows the selection on the screen's first widget.
    Key(SDL_SCANCODE_DOWN);
    EXPECT_EQ(Selected(), "AgeSlider");
    // Arrows work the age slider, Space clears and ticks the box again, Enter confirms.
    Key(SDL_SCANCODE_RIGHT);
    Key(SDL_SCANCODE_D);
    EXPECT_EQ(harness_.Find("AgeText")->GetComponent<engine::Text>()->GetText(), "20");
    ASSERT_TRUE(PressByKeys("PolicyTick", SDL_SCANCODE_SPACE));
    EXPECT_EQ(harness_.Find("Tick"), nullptr);
    Key(SDL_SCANCODE_SPACE);
    EXPECT_NE(harness_.Find("Tick"), nullptr);
    ASSERT_TRUE(PressByKeys("YesButton"));
    EXPECT_EQ(harness_.Store().GetInt("PolicyPlayer"), 1);
    ASSERT_TRUE(SceneIs("Menu"));
    // The first start's rewards come up over the menu one after another and take the keys (the
    // selection starts on each one's button): take one, or close it with Esc.
    harness_.StepSeconds(3.0f);
    for (int popup = 0; popup < 10 && !Reachable("QuiqGameButton"); ++popup) {
        Key(popup % 2 == 0 ? SDL_SCANCODE_RETURN : SDL_SCANCODE_ESCAPE);
        harness_.StepSeconds(2.0f);
    }
    ASSERT_TRUE(PressByKeys("QuiqGameButton"));
    if (harness_.Find("TutorialOkButton") != nullptr) {
        ASSERT_TRUE(PressByKeys("TutorialOkButton"));
    }
    // Esc goes back a screen, and the way in is still there by keys.
    Key(SDL_SCANCODE_ESCAPE);
    harness_.Step(2);
    EXPECT_NE(harness_.Find("QuiqGameButton"), nullptr);
    ASSERT_TRUE(PressByKeys("QuiqGameButton"));
    ASSERT_TRUE(PressByKeys("KnightsGameButton"));
    ASSERT_TRUE(PressByKeys("Player1"));
    ASSERT_TRUE(SceneIs("KnightsGame"));

    harness_.StepSeconds(2.0f);
    Key(SDL_SCANCODE_ESCAPE);
    ASSERT_NE(harness_.Find("PausePanel"), nullptr);
    ASSERT_TRUE(PressByKeys("MenuButton"));
    ASSERT_TRUE(SceneIs("Menu"));

    // Back from the quick-game list by Esc leaves the main screen showing.
    ASSERT_TRUE(PressByKeys("QuiqGameButton"));
    Key(SDL_SCANCODE_ESCAPE);
    harness_.Step(2);
    EXPECT_NE(harness_.Find("QuiqGameButton"), nullptr);
    EXPECT_EQ(harness_.Find("KnightsGameButton"), nullptr);
}

TEST_F(MenuByKeys, APadWorksTheMenuByItsDpadStickAndButtons) {
    harness_.AddPersistentServices();
    harness_.Store().SetInt("PolicyPlayer", 1);
    harness_.Load("Menu");
    harness_.Step(2);
    Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    const std::string first = Selected();
    ASSERT_FALSE(first.empty());
    // The stick steps once per push: held out it does not run on, back in and out it steps again.
    Stick(30000);
    const std::string second = Selected();
    EXPECT_NE(second, first);
    Stick(31000);
    EXPECT_EQ(Selected(), second);
    Stick(0);
    Stick(-30000);
    EXPECT_EQ(Selected(), first);
    ASSERT_TRUE(TabTo("QuiqGameButton"));
    Pad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_NE(harness_.Find("KnightsGameButton"), nullptr);
    if (harness_.Find("TutorialOkButton") != nullptr) {
        Pad(SDL_CONTROLLER_BUTTON_A);
    }
    Pad(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(harness_.Find("KnightsGameButton"), nullptr);
    EXPECT_NE(harness_.Find("QuiqGameButton"), nullptr);
}

// A pad plugged in as SDL sees one: a virtual game controller, whose d-pad and south button
// reach the menu through SDL's own events.
class MenuByKeysOnAVirtualPad : public MenuByKeys {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        device_ = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device_, 0) << SDL_GetError();
        joystick_ = SDL_JoystickOpen(device_);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
        harness_.AddPersistentServices();
        harness_.Store().SetInt("PolicyPlayer", 1);
        harness_.Load("Menu");
        harness_.Step(2);
        Pump();
        ASSERT_EQ(input_.Gamepads().Count(), 1) << "the virtual pad was not taken as a gamepad";
    }
    void TearDown() override {
        // Unplugged, the pad's seat lets it go before SDL's controller support stops.
        if (joystick_ != nullptr) {
            SDL_JoystickClose(joystick_);
            SDL_JoystickDetachVirtual(device_);
            Pump();
            EXPECT_EQ(input_.Gamepads().Count(), 0);
        }
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // SDL's events as the window reads them at the start of a frame.
    void Pump() {
        SDL_JoystickUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            input_.Handle(event, requests_);
        }
        harness_.Step(2);
    }
    void Press(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(joystick_, button, SDL_PRESSED);
        Pump();
        SDL_JoystickSetVirtualButton(joystick_, button, SDL_RELEASED);
        Pump();
    }

    int device_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

TEST_F(MenuByKeysOnAVirtualPad, ItsDpadMovesTheSelectionAndItsSouthButtonPresses) {
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    const std::string first = Selected();
    ASSERT_FALSE(first.empty()) << "the d-pad showed no selection";
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    const std::string second = Selected();
    EXPECT_NE(second, first);
    Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(Selected(), first);
    // Down the d-pad to the quick games, then the south button opens them and the east one backs out.
    for (int step = 0; step < 40 && Selected() != "QuiqGameButton"; ++step) {
        Press(step < 20 ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    }
    ASSERT_EQ(Selected(), "QuiqGameButton");
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_NE(harness_.Find("KnightsGameButton"), nullptr);
    if (harness_.Find("TutorialOkButton") != nullptr) {
        Press(SDL_CONTROLLER_BUTTON_A);
    }
    Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(harness_.Find("KnightsGameButton"), nullptr);
    EXPECT_NE(harness_.Find("QuiqGameButton"), nullptr);
}

TEST_F(MenuByKeys, APointerHidesTheSelectionUntilKeysAreUsedAgain) {
    harness_.AddPersistentServices();
    harness_.Store().SetInt("PolicyPlayer", 1);
    harness_.Load("Menu");
    harness_.Step(2);
    Key(SDL_SCANCODE_TAB);
    ASSERT_FALSE(Selected().empty());
    engine::UiSystem::Get().Events().PointerMove(0, {5.0f, 5.0f});
    harness_.Step(1);
    EXPECT_EQ(Selected(), "");
    Key(SDL_SCANCODE_UP);
    EXPECT_FALSE(Selected().empty());
}

}  // namespace
}  // namespace shell
