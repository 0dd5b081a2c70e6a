#include <gtest/gtest.h>

#include <string>

#include "engine/core/Objects.h"
#include "engine/input/SeatButton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "support/RoundFixture.h"

namespace shell {
namespace {

class OnScreenControls : public testsupport::RoundFixture {
protected:
    float Shown(const std::string& name) {
        engine::GameObject* control = Harness().Find(name);
        EXPECT_NE(control, nullptr) << name;
        const auto* group = control != nullptr ? control->GetComponent<engine::CanvasGroup>() : nullptr;
        return group != nullptr ? group->Alpha() : -1.0f;
    }
};

// People on keys or pads see no on-screen control over the arena; a mouse or finger brings them
// up, and a finger works a hidden one all the same.
TEST_F(OnScreenControls, ShowOnlyWhileAPointerIsAbout) {
    struct Case {
        const char* scene;
        const char* control;
    };
    for (const Case& c : {Case{"KnightsGame", "Stick1"}, Case{"Sumo", "SeatButton1"}}) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(StartRound(c.scene, {.players = 2, .seed = 4}));
        Harness().Step(2);
        EXPECT_EQ(Shown(c.control), 0.0f);
        engine::UiSystem::Get().Events().PointerMove(0, {960.0f, 540.0f});
        Harness().Step(2);
        EXPECT_EQ(Shown(c.control), 1.0f);
    }
}

// The control keeps the group it found until the object's components change: a group put in
// place of the first is the one it drives.
TEST_F(OnScreenControls, AReplacedGroupIsTheOneShownAndHidden) {
    ASSERT_TRUE(StartRound("Sumo", {.players = 2, .seed = 4}));
    Harness().Step(2);
    engine::GameObject* control = Harness().Find("SeatButton1");
    ASSERT_NE(control, nullptr);
    engine::Destroy(control->GetComponent<engine::CanvasGroup>());
    Harness().Step(1);
    ASSERT_EQ(control->GetComponent<engine::CanvasGroup>(), nullptr);
    auto* fresh = control->AddComponent<engine::CanvasGroup>();
    Harness().Step(1);
    EXPECT_EQ(fresh->Alpha(), 0.0f);
    engine::UiSystem::Get().Events().PointerMove(0, {960.0f, 540.0f});
    Harness().Step(2);
    EXPECT_EQ(fresh->Alpha(), 1.0f);
}

TEST_F(OnScreenControls, AHiddenSeatButtonStillTakesAFinger) {
    ASSERT_TRUE(StartRound("Sumo", {.players = 2, .seed = 4}));
    Harness().Step(2);
    engine::GameObject* control = Harness().Find("SeatButton1");
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(Shown("SeatButton1"), 0.0f);
    const engine::UiNode* node = engine::UiSystem::Get().Tree().Find(*control);
    ASSERT_NE(node, nullptr);
    const glm::vec2 centre = node->rect.BoundsUnder(node->toCanvas).Center();
    engine::UiSystem::Get().Events().PointerDown(1, centre);
    Harness().Step(1);
    EXPECT_TRUE(control->GetComponent<engine::SeatButton>()->IsHeld());
    engine::UiSystem::Get().Events().PointerUp(1, centre);
    Harness().Step(1);
    EXPECT_FALSE(control->GetComponent<engine::SeatButton>()->IsHeld());
}

}  // namespace
}  // namespace shell
