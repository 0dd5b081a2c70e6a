/*
 * Plays the menu through pointer events at screen positions, so a button that is covered, off the
 * screen or too small makes a test fail even if pressing it by name would work. The fixture finds
 * the widget under a point, taps it and scrolls the game list by wheel or drag. One test starts
 * every game both ways, and the other measures the buttons of each menu screen in turn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "shell/menu/MenuGame.h"

namespace shell::testing {
namespace {

// A player with a mouse or a finger and no knowledge of the object names: everything is reached
// by pointing at what is on the screen.
class MenuReach : public MenuTest {
protected:
    static engine::EventSystem& Events() { return engine::UiSystem::Get().Events(); }
    static engine::Rect Bounds(engine::GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->CanvasBounds();
    }
    // The widget a tap at a point lands on.
    static engine::GameObject* WidgetAt(glm::vec2 point) {
        // The topmost hit may be a label or picture inside a button, so the search climbs through
        // the parents to the nearest usable button. Nothing under the point, or no such button
        // above it, gives null.
        for (engine::GameObject* hit = Events().ObjectUnderPoint(point); hit != nullptr;
             hit = hit->Parent()) {
            if (auto* button = hit->GetComponent<engine::Button>();
                button != nullptr && button->IsInteractable()) {
                return hit;
            }
        }
        return nullptr;
    }
    void Tap(glm::vec2 point) {
        Events().PointerDown(0, point);
        Events().PointerUp(0, point);
        harness_.Step(1);
    }
    // Looks the object up by name but taps only if its centre really leads to it. A failed ASSERT
    // here leaves just this helper, not the calling test, which goes on with its next line.
    void TapOn(const std::string& name) {
        engine::GameObject* target = harness_.Find(name);
        ASSERT_NE(target, nullptr) << name;
        ASSERT_EQ(WidgetAt(Bounds(*target).Center()), target) << name << " is covered or off the screen";
        Tap(Bounds(*target).Center());
    }
    // Scrolls the game list by wheel or by dragging until the tile is wholly in view.
    void BringIntoView(engine::GameObject& tile, bool touch) {
        engine::GameObject& view = Object("GameScroll");
        const engine::Rect viewRect = Bounds(view);
        // Sixty tries bound the loop, so a list that does not move ends in the failure below
        // instead of hanging the test.
        for (int attempt = 0; attempt < 60; ++attempt) {
            const engine::Rect tileRect = Bounds(tile);
            // Each value is how far the tile sticks out past one edge of the view, and zero or
            // less means it does not. With the view's min.y at 100 and the tile's at 40, below is
            // 60 and the content has to move up.
            const float below = viewRect.min.y - tileRect.min.y;
            const float above = tileRect.max.y - viewRect.max.y;
            if (below <= 0.0f && above <= 0.0f) {
                return;
            }
            const glm::vec2 centre = viewRect.Center();
            const float direction = below > 0.0f ? 1.0f : -1.0f;
            if (touch) {
                Events().PointerDown(1, centre);
                // The drag goes in five steps of 40, 200 in all, so that the list sees a movement
                // and not a single jump. The release is at the point of the last move.
                for (int move = 1; move <= 5; ++move) {
                    Events().PointerMove(1,
                                         centre + glm::vec2(0, direction * 40.0f * static_cast<float>(move)));
                }
                Events().PointerUp(1, centre + glm::vec2(0, direction * 200.0f));
                // The bounds are measured again on the next try, so the list gets time to come to
                // rest after the finger lifts.
                harness_.StepSeconds(1.5f);
            } else {
                // The wheel takes the opposite sign of the drag: a finger pulls the content along
                // with it, while a negative wheel step moves the content up.
                Events().Wheel(centre, {0, -direction});
                harness_.Step(1);
            }
        }
        FAIL() << tile.Name() << " never came into view";
    }
};

TEST_F(MenuReach, EveryGameIsReachedByMouseAndByTouch) {
    for (bool touch : {false, true}) {
        for (const MenuGame& game : MenuGames()) {
            SCOPED_TRACE(game.button + (touch ? " by touch" : " by mouse"));
            OpenMenu();
            TapOn("QuiqGameButton");
            // The tutorial lies over the list until it has been confirmed once, so it is tapped
            // away only when it is there.
            if (Shown("TutorialCanvas")) {
                TapOn("TutorialOkButton");
            }
            engine::GameObject* tile = harness_.Find(game.button);
            ASSERT_NE(tile, nullptr);
            BringIntoView(*tile, touch);
            TapOn(game.button);
            ASSERT_EQ(ShownScreens(), std::vector<std::string>{"SeatCount"});
            // One person is not asked about bots, so this tap leads straight to the map screen or,
            // for a game without maps, to the game's scene.
            TapOn("Player1");
            if (game.HasMaps()) {
                // Tries one map for each game: the last one of its first group.
                TapOn(game.maps.front().back().name);
            }
            EXPECT_EQ(LastLoaded(), game.HasMaps() ? game.maps.front().back().scene : game.scene);
        }
    }
}

// On every screen each button is in the canvas, large enough for a finger, and is what a tap at
// its centre reaches.
TEST_F(MenuReach, EveryButtonOfEveryScreenIsOnScreenUncoveredAndFingerSized) {
    const engine::Rect canvas{{0, 0}, {1920, 1080}};
    for (engine::Transform* child : Object("MenuCanvas").GetTransform().Children()) {
        engine::GameObject& screen = child->Owner();
        if (screen.Name() == "BackgroundCanvas" || screen.Name() == "Options") {
            continue;
        }
        SCOPED_TRACE(screen.Name());
        // All other screens are switched off first, so that a widget of theirs cannot take the tap
        // and be mistaken for a covering one.
        for (engine::Transform* other : Object("MenuCanvas").GetTransform().Children()) {
            if (&other->Owner() != &screen && other->Owner().Name() != "BackgroundCanvas" &&
                other->Owner().Name() != "Options") {
                other->Owner().SetActive(false);
            }
        }
        screen.SetActive(true);
        harness_.Step(1);
        int buttons = 0;
        for (engine::Button* button : screen.GetComponentsInChildren<engine::Button>()) {
            engine::GameObject& object = button->GetGameObject();
            const engine::Rect bounds = Bounds(object);
            SCOPED_TRACE(object.Name());
            // A greyed button (the weekly board's tab while offline) is not meant to be reached.
            if (!button->Interactable()) {
                continue;
            }
            // Tiles of the scroll views are checked where the list shows them.
            if (auto* scroll = object.GetComponentInParent<engine::ScrollRect>()) {
                // Only the vertical extent is compared; a tile partly above or below the view is
                // skipped and not counted.
                const engine::Rect view = scroll->GetComponent<engine::RectTransform>()->CanvasBounds();
                if (bounds.min.y < view.min.y || bounds.max.y > view.max.y) {
                    continue;
                }
            }
            EXPECT_GE(bounds.Width(), 120.0f);
            EXPECT_GE(bounds.Height(), 120.0f);
            // The intersection equals the bounds only if the button lies wholly inside the canvas;
            // sticking out on any side makes it smaller.
            EXPECT_EQ(bounds.Intersect(canvas), bounds) << "off the screen";
            EXPECT_EQ(WidgetAt(bounds.Center()), &object) << "covered by another widget";
            ++buttons;
        }
        // With two ways to skip a button in the loop, this keeps a screen from passing without a
        // single button having been measured.
        EXPECT_GT(buttons, 0);
    }
}

}  // namespace
}  // namespace shell::testing
