/*
 * Checks the flat list of items that the UI system builds from the canvases for drawing. Each test
 * sets up elements, calls BuildUiList and reads the items by position, which follows canvas sort
 * order and then the hierarchy. The list is built anew after a change, since a test looks for the
 * new order or text in a later call. What is checked is order, colour, fitted rects and laid-out
 * text, not pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Drawing.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

class UiDrawList : public UiTest {
protected:
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const UiItem& item : UiSystem::Get().BuildUiList().items) {
            names.push_back(item.object->Name());
        }
        return names;
    }
};

TEST_F(UiDrawList, CanvasesInSortOrderEachInHierarchyOrder) {
    // Created before the other panels but with a higher sort order than the fixture's canvas, so
    // its panel still has to come last.
    GameObject* top = MakeCanvas("Top", 2);
    Panel("topPanel", top, {{0, 0}, {10, 10}});
    Image* panel = Panel("panel", canvas_, {{0, 0}, {100, 100}});
    Panel("icon", &panel->GetGameObject(), {{0, 0}, {10, 10}});
    Panel("next", canvas_, {{0, 0}, {10, 10}});
    Panel("off", canvas_, {{0, 0}, {10, 10}})->SetEnabled(false);
    EXPECT_EQ(Order(), (std::vector<std::string>{"panel", "icon", "next", "topPanel"}));
    // Moving a sibling to the front moves its whole subtree back.
    panel->GetTransform().SetAsLastSibling();
    EXPECT_EQ(Order(), (std::vector<std::string>{"next", "panel", "icon", "topPanel"}));
}

TEST_F(UiDrawList, ColourTakesTheStateTintAndTheGroupAlpha) {
    int clicks = 0;
    Button* button = MakeButton("play", canvas_, {{0, 0}, {100, 100}}, &clicks);
    button->GetComponent<Image>()->SetColor(Color{1.0f, 0.5f, 0.0f, 1.0f});
    canvas_->AddComponent<CanvasGroup>(CanvasGroupDef{.alpha = 0.5f});
    button->SetInteractable(false);
    // A copy of the item. The green 0.5 expected below is the image's own colour times the tint,
    // while the 0.5 in the alpha comes from the group, which leaves the colour channels alone.
    const UiItem item = UiSystem::Get().BuildUiList().items.at(0);
    const Color disabled = button->Colors().disabled;
    EXPECT_FLOAT_EQ(item.color.g, 0.5f * disabled.g);
    EXPECT_FLOAT_EQ(item.color.a, disabled.a * 0.5f);
}

TEST_F(UiDrawList, ImagesCarryTheirDrawingFillAndFittedRect) {
    RenderSystem::Get().Sprites().Register("Car",
                                           Drawing{{Shape::Box({0, 0}, {2, 1}, Color::White())}, {2, 1}});
    Image* bar = Panel("bar", canvas_, {{0, 0}, {400, 40}});
    bar->SetSprite("RoundedPanel");
    // The out-of-range amount goes first; the list must show just the 0.25 set after it.
    bar->SetFillAmount(1.7f);
    bar->SetFillAmount(0.25f);
    Image* car = Panel("car", canvas_, {{0, 100}, {400, 400}});
    car->SetSprite("Car");
    // The car is twice as wide as high, so in a rect of 400 x 300 it becomes 400 x 200. The 100
    // left over is split evenly, which moves the y range from 100..400 to 150..350.
    car->SetPreserveAspect(true);
    Panel("plain", canvas_, {{0, 0}, {10, 10}});
    const UiList& list = UiSystem::Get().BuildUiList();
    // Stops here on a wrong count, because the checks below index the items.
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(list.items[0].fillAmount, 0.25f);
    EXPECT_EQ(RenderSystem::Get().Sprites().IdOf(list.items[0].spriteIndex), "RoundedPanel");
    EXPECT_EQ(list.items[1].rect, (Rect{{0, 150}, {400, 350}}));
    // The drawing's nominal box lands on the fitted rect.
    const glm::vec2 corner = list.items[1].DrawingTransform().Apply({1.0f, 0.5f});
    EXPECT_EQ(corner, glm::vec2(400.0f, 350.0f));
    // An image with no sprite set is drawn with this one.
    EXPECT_EQ(RenderSystem::Get().Sprites().IdOf(list.items[2].spriteIndex), "Square");
}

TEST_F(UiDrawList, TextIsLaidOutInItsRect) {
    auto* text = Element("coins", canvas_, {{100, 100}, {300, 150}})
                     ->AddComponent<Text>(TextDef{.text = "+<color=#ffd700>25</color>",
                                                  .style = {.fontSize = 40.0f,
                                                            .alignment = TextAnchor::MiddleRight,
                                                            .outlineColor = Color::Black(),
                                                            .outlineWidth = 2.0f}});
    const UiItem item = UiSystem::Get().BuildUiList().items.at(0);
    EXPECT_EQ(item.kind, UiItemKind::Text);
    EXPECT_EQ(item.text->text, "+25");
    // The colour tag is taken out of the text and splits it into "+" and "25".
    EXPECT_EQ(item.text->spans.size(), 2u);
    EXPECT_EQ(item.outlineWidth, 2.0f);
    const TextLine& line = item.text->lines.at(0);
    // Line positions are measured inside the rect, which is 200 wide, so right-aligned text ends
    // at 200. TextTransform then moves that space to the rect's corner at (100, 100).
    EXPECT_NEAR(line.position.x + line.width, 200.0f, 1e-3f);
    EXPECT_EQ(item.TextTransform().Apply({0, 0}), glm::vec2(100.0f, 100.0f));
    text->SetText("+50");
    EXPECT_EQ(UiSystem::Get().BuildUiList().items.at(0).text->text, "+50");
}

TEST_F(UiDrawList, TextFromADamagedStoredValueStillShowsAsValidUtf8) {
    LogCapture log;
    auto* name = Element("name", canvas_, {{0, 0}, {300, 50}})->AddComponent<Text>();
    // The literal is in two pieces because a hex escape takes in every hex digit after it, and the
    // "e" would become part of \xC5. That byte opens a two-byte sequence which "e" can't finish,
    // and \xFF is not valid anywhere in UTF-8. Each is replaced on its own, and the "e" between
    // them stays.
    name->SetText(
        "Ay\xC5"
        "e\xFF");
    EXPECT_EQ(name->GetText(), "Ay\uFFFDe\uFFFD");
    EXPECT_TRUE(log.Contains("not valid UTF-8"));
    EXPECT_EQ(UiSystem::Get().BuildUiList().items.at(0).text->text, "Ay\uFFFDe\uFFFD");
}

}  // namespace
}  // namespace engine::testing
