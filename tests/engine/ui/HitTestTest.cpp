/*
 * Checks which element a canvas point lands on and whether a click there reaches the button around
 * it. The tests build small trees of panels and ask NameAt for the topmost hit, where an empty
 * string means that nothing was hit. Tree order, canvas sort order and the switches on an element
 * are then changed to see the answer follow them.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

class HitTest : public UiTest {};

TEST_F(HitTest, TopmostIsTheLaterSiblingTheChildAndTheHigherCanvas) {
    Panel("background", canvas_, {{0, 0}, {1920, 1080}});
    Image* card = Panel("card", canvas_, {{100, 100}, {500, 500}});
    // The rect counts from the card's lower-left corner: 50 to 150 inside a card at 100 covers 150
    // to 250 on the canvas, so (120, 120) misses it.
    Panel("cardIcon", &card->GetGameObject(), {{50, 50}, {150, 150}});
    Panel("laterSibling", canvas_, {{400, 400}, {600, 600}});
    GameObject* popup = MakeCanvas("Popup", 5);
    Panel("popupPanel", popup, {{1000, 0}, {1100, 100}});
    GameObject* behind = MakeCanvas("Behind", -1);
    Panel("hiddenBehind", behind, {{0, 0}, {1920, 1080}});

    EXPECT_EQ(NameAt({50, 50}), "background");
    EXPECT_EQ(NameAt({120, 120}), "card");
    EXPECT_EQ(NameAt({200, 200}), "cardIcon");
    EXPECT_EQ(NameAt({450, 450}), "laterSibling");
    EXPECT_EQ(NameAt({1050, 50}), "popupPanel");
    // Sort orders change at run time; equal orders put the later canvas on top.
    popup->GetComponent<Canvas>()->SetSortOrder(-5);
    EXPECT_EQ(NameAt({1050, 50}), "background");
    // This ties with canvas_, and Behind was created later, so its panel now wins.
    behind->GetComponent<Canvas>()->SetSortOrder(0);
    EXPECT_EQ(NameAt({1050, 50}), "hiddenBehind");
}

TEST_F(HitTest, PointersPassThroughNonTargetsHiddenElementsAndOpenGroups) {
    Panel("base", canvas_, {{0, 0}, {1000, 1000}});
    Panel("decor", canvas_, {{0, 0}, {100, 100}})->SetRaycastTarget(false);
    auto* label =
        Element("label", canvas_, {{100, 0}, {200, 100}})->AddComponent<Text>(TextDef{.text = "Play"});
    Panel("hidden", canvas_, {{200, 0}, {300, 100}})->GetGameObject().SetActive(false);
    Panel("switchedOff", canvas_, {{300, 0}, {400, 100}})->SetEnabled(false);
    GameObject* overlay = Element("overlay", canvas_, {{400, 0}, {500, 100}});
    overlay->AddComponent<CanvasGroup>(CanvasGroupDef{.blocksRaycasts = false});
    Panel("inOverlay", overlay, {{400, 0}, {500, 100}});
    Image* shrunk = Panel("shrunk", canvas_, {{500, 0}, {600, 100}});
    // Zero scale leaves no area to hit, although the panel stays active and enabled.
    shrunk->GetTransform().SetLocalScale(glm::vec3(0.0f));

    for (float x : {50.0f, 150.0f, 250.0f, 350.0f, 450.0f, 550.0f}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(NameAt({x, 50}), "base");
    }
    // Text is no raycast target by default, which is why the label let the pointer through above.
    label->SetRaycastTarget(true);
    EXPECT_EQ(NameAt({150, 50}), "label");
    EXPECT_EQ(NameAt({1500, 50}), "");
    EXPECT_FALSE(Events().IsPointerOverUi({1500, 50}));
}

TEST_F(HitTest, AClickOnALabelReachesTheButtonItBelongsTo) {
    int clicks = 0;
    Button* button = MakeButton("play", canvas_, {{0, 0}, {200, 100}}, &clicks);
    Element("label", &button->GetGameObject(), {{0, 0}, {200, 100}})
        ->AddComponent<Text>(TextDef{.text = "Play", .raycastTarget = true});
    EXPECT_EQ(NameAt({100, 50}), "label");
    Tap(1, {100, 50});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::testing
