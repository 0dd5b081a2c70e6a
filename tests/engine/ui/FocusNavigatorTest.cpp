#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Slider.h"

namespace engine::testing {
namespace {

// A screen of two rows, "a b" over "c d", with a back button in the top corner.
class Focus : public UiTest {
protected:
    Focus() {
        for (const auto& [name, rect] :
             std::vector<std::pair<std::string, Rect>>{{"a", {{100, 500}, {300, 600}}},
                                                       {"b", {{400, 500}, {600, 600}}},
                                                       {"c", {{100, 300}, {300, 400}}},
                                                       {"d", {{400, 300}, {600, 400}}}}) {
            MakeButton(name, canvas_, rect, &clicks_[name]);
        }
        back_ = MakeButton("back", canvas_, {{20, 700}, {80, 760}}, &clicks_["back"]);
        back_->SetCancel(true);
    }
    static FocusNavigator& Nav() { return UiSystem::Get().Focus(); }
    static std::string Selected() {
        return Nav().Selected() != nullptr ? Nav().Selected()->GetGameObject().Name() : "";
    }
    std::string Walk(std::initializer_list<NavKey> keys) {
        std::string path;
        for (NavKey key : keys) {
            Nav().Press(key);
            path += Selected();
        }
        return path;
    }
    std::map<std::string, int> clicks_;
    Button* back_ = nullptr;
};

TEST_F(Focus, ArrowsMoveToTheNearestWidgetThatWayAndTabReadsInOrder) {
    // The first key shows the selection on the first widget that is not the way back.
    EXPECT_EQ(Walk({NavKey::Right}), "a");
    EXPECT_EQ(Walk({NavKey::Right, NavKey::Down, NavKey::Left, NavKey::Up, NavKey::Up}), "bdcaback");
    // Nothing further that way: it stays.
    EXPECT_EQ(Walk({NavKey::Left}), "back");
    EXPECT_EQ(Walk({NavKey::Next, NavKey::Next, NavKey::Next, NavKey::Next, NavKey::Next, NavKey::Previous}),
              "abcdbackd");
    EXPECT_TRUE(Nav().Selected()->IsSelected());
    EXPECT_EQ(Nav().Selected()->State(), SelectableState::Highlighted);
}

TEST_F(Focus, SubmitPressesTheSelectionAndBackPressesTheCancelButton) {
    Walk({NavKey::Down, NavKey::Submit});
    EXPECT_EQ(clicks_["a"], 1);
    Nav().Press(NavKey::Back);
    EXPECT_EQ(clicks_["back"], 1);
    back_->SetInteractable(false);
    EXPECT_FALSE(Nav().Press(NavKey::Back)) << "no way back: the key does nothing";
}

TEST_F(Focus, CoveredDisabledAndHudWidgetsAreSkippedAndAGoneSelectionMovesOn) {
    Nav().Press(NavKey::Down);
    ASSERT_EQ(Selected(), "a");
    // A panel over "b", a disabled "c", a HUD button "d" kept out of the keys.
    Panel("cover", canvas_, {{380, 480}, {620, 620}});
    UiSystem::Get().Selectables()[2]->SetInteractable(false);
    UiSystem::Get().Selectables()[3]->SetNavigable(false);
    std::vector<std::string> names;
    for (Selectable* candidate : Nav().Candidates()) {
        names.push_back(candidate->GetGameObject().Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"back", "a"}));
    // The selected widget goes away: the next frames put the selection on what is left.
    GameObject::Find("a")->SetActive(false);
    Frames(8);
    EXPECT_EQ(Selected(), "back");
}

TEST_F(Focus, LeftAndRightStepASliderAndAPointerHidesTheSelection) {
    auto* slider =
        Panel("volume", canvas_, {{100, 100}, {600, 150}})
            ->GetGameObject()
            .AddComponent<Slider>(SliderDef{.minValue = 0, .maxValue = 99, .value = 0, .wholeNumbers = true});
    Walk({NavKey::Down, NavKey::Down, NavKey::Down});
    ASSERT_EQ(Selected(), "volume");
    Walk({NavKey::Right, NavKey::Right, NavKey::Left, NavKey::Right});
    EXPECT_EQ(slider->Value(), 20.0f);
    Events().PointerMove(0, {5, 5});
    EXPECT_EQ(Selected(), "");
    EXPECT_FALSE(Nav().KeysInUse());
}

}  // namespace
}  // namespace engine::testing
