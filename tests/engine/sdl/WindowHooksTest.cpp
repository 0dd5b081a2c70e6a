/*
 * Checks the services between the window and the game without opening a window: back and tap
 * listeners, debug shape providers, display settings and the key names of the seats. The listener
 * tests register callbacks that write to heard_, send a back request or a tap by hand, and compare
 * who was called and in what order. Each callback belongs to a component, and that component's
 * state decides whether it is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CoreFixture.h"
#include "engine/core/DebugShapes.h"
#include "engine/core/DisplaySettings.h"
#include "engine/input/SeatKeys.h"
#include "engine/input/WindowEvents.h"
#include "engine/platform/Log.h"

namespace engine::testing {
namespace {

// Does nothing itself: it is the owner that a callback is registered for, to be switched off or
// destroyed.
class Listener : public Component {};

class WindowHooksTest : public CoreTest {
protected:
    Listener* MakeListener(const std::string& name) {
        return GameObject::Create(name)->AddComponent<Listener>();
    }
    static WindowEvents& Events() { return WindowEvents::Get(); }
    std::vector<std::string> heard_;
};

TEST_F(WindowHooksTest, TheBackKeyGoesToTheNewestLiveListenerUntilOneHandlesIt) {
    Listener* menu = MakeListener("Menu");
    Listener* pause = MakeListener("Pause");
    Listener* popup = MakeListener("Popup");
    Events().AddBackListener(*menu, [&] {
        heard_.push_back("menu");
        return true;
    });
    Events().AddBackListener(*pause, [&] {
        heard_.push_back("pause");
        return true;
    });
    Events().AddBackListener(*popup, [&] {
        heard_.push_back("popup");
        return false;  // not open: lets the key go on
    });
    // Newest first: popup passes the key on, pause takes it, and menu is not asked.
    EXPECT_TRUE(Events().RequestBack());
    EXPECT_EQ(heard_, (std::vector<std::string>{"popup", "pause"}));

    heard_.clear();
    pause->SetEnabled(false);
    EXPECT_TRUE(Events().RequestBack());
    EXPECT_EQ(heard_, (std::vector<std::string>{"popup", "menu"})) << "a switched-off listener is skipped";

    heard_.clear();
    Destroy(&menu->GetGameObject());
    // Destroy is followed by a frame so that the object is gone before the next request.
    Frames(1);
    EXPECT_FALSE(Events().RequestBack()) << "nobody handled it";
    EXPECT_EQ(heard_, (std::vector<std::string>{"popup"}));
    // Popup and pause remain: a switched-off listener is skipped but keeps its entry.
    EXPECT_EQ(Events().ListenerCount(), 2) << "the destroyed listener's entry is gone";
}

TEST_F(WindowHooksTest, WorldTapsReachEveryLiveListenerInOrderUntilRemoved) {
    Listener* fish = MakeListener("Fish");
    Listener* chest = MakeListener("Chest");
    std::vector<glm::vec2> points;
    Events().AddTapListener(*fish, [&](glm::vec2 p) {
        heard_.push_back("fish");
        points.push_back(p);
    });
    Events().AddTapListener(*chest, [&](glm::vec2) { heard_.push_back("chest"); });
    // Unlike the back key, a tap has no one to stop it: the callbacks return nothing, and they run
    // oldest first.
    Events().PointerTapped({1.5f, -2.0f});
    EXPECT_EQ(heard_, (std::vector<std::string>{"fish", "chest"}));
    EXPECT_EQ(points, (std::vector<glm::vec2>{{1.5f, -2.0f}}));
    heard_.clear();
    Events().RemoveListeners(*fish);
    // Two ways to fall silent at once: fish was removed, while chest is still registered on an
    // inactive object.
    chest->GetGameObject().SetActive(false);
    Events().PointerTapped({0, 0});
    EXPECT_TRUE(heard_.empty());
}

TEST_F(WindowHooksTest, AListenerMayAddListenersWhileItIsCalled) {
    Listener* owner = MakeListener("Owner");
    Events().AddBackListener(*owner, [&] {
        heard_.push_back("first");
        // Adds to the list while it is being walked, so the walk must survive the list growing
        // under it.
        Events().AddBackListener(*owner, [&] {
            heard_.push_back("added");
            return true;
        });
        return false;
    });
    // The listener added during this request isn't asked until the next one. There it is the
    // newest and handles the key, so "first" is not heard twice.
    EXPECT_FALSE(Events().RequestBack());
    EXPECT_TRUE(Events().RequestBack());
    EXPECT_EQ(heard_, (std::vector<std::string>{"first", "added"}));
}

TEST_F(WindowHooksTest, DebugShapesComeFromTheProvidersAskedEachTime) {
    int asked = 0;
    // Returns the number that RemoveProvider needs later. The callback holds a local by reference,
    // and it is removed before the test ends.
    const int colliders = DebugShapes::Get().AddProvider([&](std::vector<DebugShape>& out) {
        ++asked;
        out.push_back({.kind = DebugShape::Kind::Circle, .radius = 1.0f});
    });
    DebugShapes::Get().AddProvider([](std::vector<DebugShape>& out) {
        out.push_back({.points = {{0, 0}, {1, 0}, {0, 1}}, .role = DebugShape::Role::Trigger});
    });
    ASSERT_EQ(DebugShapes::Get().Collect().size(), 2u);
    EXPECT_EQ(DebugShapes::Get().Collect()[0].kind, DebugShape::Kind::Circle);
    DebugShapes::Get().RemoveProvider(colliders);
    EXPECT_EQ(DebugShapes::Get().Collect().size(), 1u);
    // One for each of the two Collect calls before the removal: nothing is kept from one call to
    // the next.
    EXPECT_EQ(asked, 2);
}

TEST_F(WindowHooksTest, DisplaySettingsKeepWhatTheGameAsksAndRefuseWhatCannotBe) {
    DisplaySettings& display = DisplaySettings::Get();
    EXPECT_EQ(display.FrameRateCap(), 60);
    display.SetTargetFrameRate(30);
    EXPECT_EQ(display.FrameRateCap(), 30);
    display.SetTargetFrameRate(-1);
    EXPECT_EQ(display.FrameRateCap(), 60) << "the platform's default";
    LogCapture log;
    display.SetVSyncCount(1);
    display.SetVSyncCount(-2);
    EXPECT_EQ(display.VSyncCount(), 1);
    display.SetAntiAliasing(4);
    EXPECT_EQ(display.AntiAliasing(), 0);
    // One line for each refused value, -2 and 4; the refused calls left the settings at 1 and 0.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(SeatKeys, ThePausePanelNamesEachSeatsKeys) {
    // Seats count from 0. These names must agree with the keys that feed the seats, such as Return
    // for seat 1 and keypad 0 for seat 3.
    EXPECT_EQ(SeatKeys::StickKeys(0), "W A S D");
    EXPECT_EQ(SeatKeys::ButtonKey(1), "Enter");
    EXPECT_EQ(SeatKeys::StickKeys(2), "I J K L");
    EXPECT_EQ(SeatKeys::ButtonKey(3), "Numpad 0");
    EXPECT_EQ(SeatKeys::StickKeys(4), "");
}

}  // namespace
}  // namespace engine::testing
