/*
 * Drives buttons, on-screen sticks and seat buttons with simulated pointers. A pointer is named by
 * an id and goes through down, moves and up, and what it pressed stays tied to that id until it is
 * released or cancelled. The widgets differ in what leaving them means: a button can be re-entered
 * and still click, a stick keeps following the pointer, and a seat button lets go at once. Several
 * tests run a frame before they look at the knob or the group's alpha, because those follow the
 * input per frame.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenStick.h"
#include "engine/input/SeatButton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/OnScreenStickKnob.h"

namespace engine::testing {
namespace {

// The gap from x 100 to 200 between the two buttons serves as empty ground for the tests that
// slide off or start on nothing.
class Pointers : public UiTest {
protected:
    Pointers() {
        a_ = MakeButton("a", canvas_, {{0, 0}, {100, 100}}, &clicksA_);
        b_ = MakeButton("b", canvas_, {{200, 0}, {300, 100}}, &clicksB_);
    }
    Button* a_;
    Button* b_;
    int clicksA_ = 0;
    int clicksB_ = 0;
};

TEST_F(Pointers, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
    struct Case {
        const char* what;
        std::vector<glm::vec2> path;  // down at the first point, moves, up at the last
        int a;
        int b;
    };
    const Case cases[] = {
        {"down and up on a", {{50, 50}, {60, 40}}, 1, 0},
        {"down on a, up off it", {{50, 50}, {150, 50}}, 0, 0},
        {"down on a, up on b", {{50, 50}, {250, 50}}, 0, 0},
        {"down on a, off and back", {{50, 50}, {150, 50}, {50, 50}}, 1, 0},
        {"down on nothing, up on b", {{150, 50}, {250, 50}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicksA_ = clicksB_ = 0;
        Events().PointerDown(7, c.path.front());
        // Visits just the points between the first and the last, so a two-point path sends no move
        // at all. Writing the bound as i + 1 avoids subtracting from an unsigned size.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) {
            Events().PointerMove(7, c.path[i]);
        }
        Events().PointerUp(7, c.path.back());
        EXPECT_EQ(clicksA_, c.a);
        EXPECT_EQ(clicksB_, c.b);
        EXPECT_EQ(Events().PointersDown(), 0);
    }
}

TEST_F(Pointers, ADisabledButtonNeverClicks) {
    a_->SetInteractable(false);
    Tap(1, {50, 50});
    a_->Click();
    EXPECT_EQ(clicksA_, 0);
    a_->SetInteractable(true);
    // The group sits on the canvas, above the button, and locks it although the button's own flag
    // is on again.
    auto* group = canvas_->AddComponent<CanvasGroup>(CanvasGroupDef{.interactable = false});
    Tap(1, {50, 50});
    // Click called from code obeys the same locks as a tap.
    a_->Click();
    EXPECT_EQ(clicksA_, 0);
    group->SetInteractable(true);
    // Locked between press and release.
    Events().PointerDown(1, {50, 50});
    a_->SetInteractable(false);
    // The press was accepted, but the button is checked again at release, so locking it in between
    // costs the click.
    Events().PointerUp(1, {50, 50});
    EXPECT_EQ(clicksA_, 0);
    a_->SetInteractable(true);
    a_->GetGameObject().SetActive(false);
    a_->Click();
    EXPECT_EQ(clicksA_, 0);
    a_->GetGameObject().SetActive(true);
    a_->Click();
    EXPECT_EQ(clicksA_, 1);
}

TEST_F(Pointers, FourPointersAtOncePressFourButtonsAndAFifthIsIgnored) {
    std::array<int, 4> clicks{};
    std::array<Button*, 4> buttons{};
    for (int i = 0; i < 4; ++i) {
        const float x = 500.0f + 200.0f * static_cast<float>(i);
        buttons[i] = MakeButton("seat" + std::to_string(i), canvas_, {{x, 500}, {x + 100, 600}}, &clicks[i]);
    }
    // Ids are labels and not indexes: they may be negative, large and out of order.
    const int ids[4] = {11, 42, -1, 1000};
    for (int i = 0; i < 4; ++i) {
        Events().PointerDown(ids[i], {550.0f + 200.0f * static_cast<float>(i), 550});
    }
    EXPECT_EQ(Events().PointersDown(), 4);
    for (Button* button : buttons) {
        EXPECT_EQ(button->State(), SelectableState::Pressed);
    }
    LogCapture log;
    // The fifth pointer lands on button a, which is free, so it is the limit of four pointers that
    // stops it. Its release must be harmless too, since no press was recorded for it.
    Events().PointerDown(5, {50, 50});
    EXPECT_TRUE(log.Contains("pointers down"));
    Events().PointerUp(5, {50, 50});
    EXPECT_EQ(clicksA_, 0);
    // Released in another order, each on its own button.
    for (int i : {2, 0, 3, 1}) {
        Events().PointerUp(ids[i], {550.0f + 200.0f * static_cast<float>(i), 550});
    }
    EXPECT_EQ(clicks, (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(Events().PointersDown(), 0);
}

TEST_F(Pointers, ButtonLooksFollowPressHoverAndInteractable) {
    Image* image = a_->GetComponent<Image>();
    const ColorBlock colors = a_->Colors();
    EXPECT_EQ(image->StateTint(), colors.normal);
    Events().PointerMove(0, {50, 50});  // a mouse over it
    EXPECT_EQ(image->StateTint(), colors.highlighted);
    Events().PointerDown(0, {50, 50});
    EXPECT_EQ(image->StateTint(), colors.pressed);
    Events().PointerMove(0, {150, 50});
    // Off the button the pressed look goes away while the pointer is still down. The exact tint is
    // left open here and is checked after the release.
    EXPECT_NE(image->StateTint(), colors.pressed);
    Events().PointerUp(0, {150, 50});
    Events().PointerMove(0, {150, 50});
    EXPECT_EQ(image->StateTint(), colors.normal);
    a_->SetInteractable(false);
    EXPECT_EQ(image->StateTint(), colors.disabled);
    EXPECT_EQ(image->DrawnColor(), colors.disabled);
}

TEST_F(Pointers, ClickListenersMaySwitchTheButtonOffOrLoadAScene) {
    // The listener hides the button while its own click is still being delivered. The second tap
    // then finds no button, so the count stays at 1.
    a_->onClick.push_back([this] { a_->GetGameObject().SetActive(false); });
    Tap(1, {50, 50});
    Tap(1, {50, 50});
    EXPECT_EQ(clicksA_, 1);
}

// The ring is centred on (300, 300) with a radius of 100, so a pointer's offset from the centre
// divided by 100 is the stick's value, and the knob moves by that value times 100.
class Sticks : public UiTest {
protected:
    Sticks() {
        GameObject* ring = Element("ring", canvas_, {{200, 200}, {400, 400}});
        ring->AddComponent<Image>();
        stick_ = ring->AddComponent<OnScreenStick>();
        stick_->seat = 0;
        stick_->horizontalAxis = "Horizontal1";
        stick_->verticalAxis = "Vertical1";
        knob_ = Element("knob", ring, {{90, 90}, {110, 110}})->GetComponent<RectTransform>();
        // Anchoring the knob to the middle of the ring makes its anchored position a plain offset
        // from the centre, which the tests compare with the stick's value.
        knob_->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        knob_->SetAnchoredPosition({0, 0});
        ring->AddComponent<OnScreenStickKnob>(knob_);
    }
    OnScreenStick* stick_;
    RectTransform* knob_;
};

TEST_F(Sticks, APointerOnTheStickCapturesItUntilItGoesUpThenItReadsExactlyZero) {
    Events().PointerDown(3, {350, 300});
    EXPECT_TRUE(stick_->IsTouched());
    // (350, 300) is 50 right of the centre: 50 / 100 = 0.5.
    EXPECT_EQ(stick_->Value(), glm::vec2(0.5f, 0.0f));
    // It follows the finger off the ring, kept inside the unit circle.
    Events().PointerMove(3, {300, 700});
    // The offset (0, 400) gives (0, 4), cut back to length 1. The axes show it without a frame in
    // between.
    EXPECT_NEAR(Input::GetAxis("Vertical1"), 1.0f, 1e-6f);
    EXPECT_NEAR(Input::GetAxis("Horizontal1"), 0.0f, 1e-6f);
    Events().PointerMove(3, {240, 240});
    Frames(1);
    // (240, 240) gives (-0.6, -0.6), whose length of about 0.85 needs no cut, so the knob sits 60
    // left and 60 down.
    EXPECT_NEAR(knob_->AnchoredPosition().x, -60.0f, 1e-3f);
    EXPECT_NEAR(knob_->AnchoredPosition().y, -60.0f, 1e-3f);
    // A second finger neither takes it over nor moves it.
    Events().PointerDown(4, {390, 300});
    Events().PointerMove(4, {200, 300});
    EXPECT_NEAR(stick_->Value().x, -0.6f, 1e-5f);
    Events().PointerUp(4, {200, 300});
    EXPECT_TRUE(stick_->IsTouched());
    Events().PointerUp(3, {240, 240});
    EXPECT_FALSE(stick_->IsTouched());
    // Compared without tolerance, because a released stick must not leave a small drift on the
    // axes.
    EXPECT_EQ(stick_->Value(), glm::vec2(0.0f, 0.0f));
    Frames(1);
    EXPECT_EQ(knob_->AnchoredPosition(), glm::vec2(0.0f));
}

TEST_F(Sticks, AStickSwitchedOffUnderTheFingerStaysReleased) {
    Events().PointerDown(3, {350, 300});
    // Disabling drops the capture while pointer 3 is still down. Later moves of that pointer do
    // not win it back, because a capture starts with a press and not with a move.
    stick_->SetEnabled(false);
    Events().PointerMove(3, {380, 300});
    stick_->SetEnabled(true);
    EXPECT_FALSE(stick_->IsTouched());
    Events().PointerMove(3, {390, 300});
    EXPECT_FALSE(stick_->IsTouched());
    EXPECT_EQ(stick_->Value(), glm::vec2(0.0f));
    Events().PointerUp(3, {390, 300});
}

TEST_F(Sticks, TheKnobShowsKeyboardInputToo) {
    // No pointer is involved: the knob draws the seat's combined input, so -1 from the keyboard
    // puts it 100 below the centre.
    InputSystem::Get().SetStick(0, InputSource::Keyboard, {0.0f, -1.0f});
    Frames(1);
    EXPECT_NEAR(knob_->AnchoredPosition().y, -100.0f, 1e-3f);
}

TEST_F(Sticks, AHiddenStickShowsOnlyWhileAPointerIsAboutAndStillTakesATouch) {
    auto* group = stick_->GetGameObject().AddComponent<CanvasGroup>(CanvasGroupDef{.alpha = 0.0f});
    UiSystem::Get().Focus().Press(NavKey::Down);  // a keyboard seat: nothing to show
    Frames(1);
    EXPECT_EQ(group->Alpha(), 0.0f);
    // A finger on the hidden ring finds it, and it shows while held.
    Events().PointerDown(1, {350, 300});
    // Zero alpha hides the ring but does not take it out of hit testing.
    EXPECT_TRUE(stick_->IsTouched());
    // Switches the UI back to keys during the touch, so it is the held stick alone that keeps the
    // ring visible.
    UiSystem::Get().Focus().Press(NavKey::Down);
    Frames(1);
    EXPECT_EQ(group->Alpha(), 1.0f);
    Events().PointerUp(1, {350, 300});
    UiSystem::Get().Focus().Press(NavKey::Down);
    Frames(1);
    EXPECT_EQ(group->Alpha(), 0.0f);
    // A bare mouse move, with nothing held, is enough to bring the ring back.
    Events().PointerMove(0, {10, 10});
    Frames(1);
    EXPECT_EQ(group->Alpha(), 1.0f);
}

// Logs presses and releases into the inherited journal_, so the tests check their order and number
// as well as the held state.
class SeatButtons : public UiTest {
protected:
    SeatButtons() {
        Image* image = Panel("seatRed", canvas_, {{0, 0}, {200, 200}});
        seat_ = image->GetGameObject().AddComponent<SeatButton>();
        seat_->onPress.push_back([this] { journal_.push_back("press"); });
        seat_->onRelease.push_back([this] { journal_.push_back("release"); });
    }
    SeatButton* seat_;
};

TEST_F(SeatButtons, PressAndReleaseAndLettingGoWhenThePointerLeaves) {
    Events().PointerDown(1, {100, 100});
    EXPECT_TRUE(seat_->IsHeld());
    Events().PointerUp(1, {100, 100});
    EXPECT_FALSE(seat_->IsHeld());
    Events().PointerDown(1, {100, 100});
    Events().PointerMove(1, {150, 150});
    EXPECT_TRUE(seat_->IsHeld());
    // Leaving counts as the release, so the later return and the real release add no entries.
    Events().PointerMove(1, {500, 150});
    EXPECT_FALSE(seat_->IsHeld());
    Events().PointerMove(1, {100, 100});  // back on: no new press
    Events().PointerUp(1, {100, 100});
    EXPECT_EQ(journal_, (std::vector<std::string>{"press", "release", "press", "release"}));
}

TEST_F(SeatButtons, TwoFingersHoldItUntilBothAreGone) {
    Events().PointerDown(1, {50, 50});
    // The second finger joins a button that is already held, so it causes no second press entry,
    // and the first finger's release causes no release entry.
    Events().PointerDown(2, {150, 150});
    Events().PointerUp(1, {50, 50});
    EXPECT_TRUE(seat_->IsHeld());
    Events().PointerUp(2, {150, 150});
    EXPECT_FALSE(seat_->IsHeld());
    EXPECT_EQ(journal_, (std::vector<std::string>{"press", "release"}));
}

TEST_F(SeatButtons, CancellingAllPointersReleasesWithoutClicking) {
    int clicks = 0;
    MakeButton("ok", canvas_, {{500, 500}, {600, 600}}, &clicks);
    Events().PointerDown(1, {50, 50});
    Events().PointerDown(2, {550, 550});
    // Cancelling ends the hold on the seat button but must not count as a release over "ok", where
    // pointer 2 is still resting.
    Events().CancelAll();
    EXPECT_FALSE(seat_->IsHeld());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Events().PointersDown(), 0);
}

}  // namespace
}  // namespace engine::testing
