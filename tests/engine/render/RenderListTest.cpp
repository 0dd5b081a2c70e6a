/*
 * Checks what the world draw list contains, in which order, and with which placement and colour.
 * The tests create sprites, change the scene and build the list again, often comparing just the
 * names in drawing order. Several of them build it once before a change, so that a sorted order or
 * a cached placement exists that the change has to update. The tint test also follows a colour
 * from the group through the renderer to the single shapes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/Drawing.h"
#include "engine/render/TintGroup.h"

namespace engine::testing {
namespace {

class WorldList : public RenderTest {
protected:
    // Returns the object names from back to front, taken from a newly built list.
    std::vector<std::string> DrawOrder() {
        std::vector<std::string> names;
        for (const RenderItem& item : List().items) {
            names.push_back(item.source->Name());
        }
        return names;
    }
};

TEST_F(WorldList, SortsBySortingLayerThenOrderThenCreation) {
    struct Made {
        const char* name;
        const char* layer;
        int order;
    };
    // Created in this order; the list must come out back to front.
    const Made made[] = {
        {"hatOnTop", "PlayerWin", 0}, {"floor", "Background", 5},  {"bodyLate", "Default", 2},
        {"shadow", "sd", -3},         {"bodyEarly", "Default", 2}, {"ground", "Background", -10},
        {"ui", "Foreground", -100},   {"first", "Default", -1},
    };
    for (const Made& m : made) {
        MakeSprite(m.name, {.sprite = "Square", .sortingLayer = m.layer, .sortingOrder = m.order});
    }
    // The layer outranks the order, so ui comes last in spite of its -100. bodyLate and bodyEarly
    // share layer and order, so the one created first is drawn first.
    const std::vector<std::string> expected = {"ground",    "floor",  "first",    "bodyLate",
                                               "bodyEarly", "shadow", "hatOnTop", "ui"};
    EXPECT_EQ(DrawOrder(), expected);
    // Deterministic: building again gives the same list.
    EXPECT_EQ(DrawOrder(), expected);
}

TEST_F(WorldList, ChangingOrderOrLayerAtRunTimeResorts) {
    SpriteRenderer* a = MakeSprite("a", {.sprite = "Square"});
    SpriteRenderer* b = MakeSprite("b", {.sprite = "Square"});
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"a", "b"}));
    // With equal layers the higher order is drawn later, which moves a in front of b.
    a->SetSortingOrder(1);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"b", "a"}));
    // The layer sd lies in front of Default, so b covers a although a has the higher order.
    b->SetSortingLayer("sd");
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"a", "b"}));
    // Redefining the layers re-resolves every cached index.
    Render().Layers().Define({"sd", "Default"});
    // With sd now defined before Default, b falls behind a without either sprite being touched.
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"b", "a"}));
}

TEST_F(WorldList, LeavesOutSwitchedOffRenderersObjectsAndEmptySprites) {
    MakeSprite("shown", {.sprite = "Circle"});
    MakeSprite("disabled", {.sprite = "Circle"})->SetEnabled(false);
    MakeSprite("hidden", {.sprite = "Circle"})->GetGameObject().SetActive(false);
    GameObject* parent = GameObject::Create("parent");
    MakeSprite("child", {.sprite = "Circle"}, parent);
    // Everything about this one is switched on, but without a sprite it has nothing to draw and
    // stays out even when the parent is active again.
    MakeSprite("noSprite", {});
    // The child's own switch is left alone; the inactive parent is enough to hide it, and
    // switching the parent on brings it back.
    parent->SetActive(false);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"shown"}));
    parent->SetActive(true);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"shown", "child"}));
}

TEST_F(WorldList, DestroyedRendererDrawsUntilTheFrameEndsThenGoes) {
    SpriteRenderer* sprite = MakeSprite("doomed", {.sprite = "Square"});
    Destroy(&sprite->GetGameObject());
    // Destroy waits for the end of the frame, so the object is still listed here.
    EXPECT_EQ(DrawOrder().size(), 1u);
    Frames(1);
    EXPECT_TRUE(DrawOrder().empty());
}

TEST_F(WorldList, UnknownSortingLayerDrawsOnDefaultAndIsLoggedOnce) {
    // Capturing starts before the sprites exist, so a message logged while they are created counts
    // too.
    LogCapture log;
    MakeSprite("back", {.sprite = "Square", .sortingLayer = "Background"});
    MakeSprite("typo1", {.sprite = "Square", .sortingLayer = "PlayerWon", .sortingOrder = 1});
    MakeSprite("typo2", {.sprite = "Square", .sortingLayer = "PlayerWon"});
    MakeSprite("front", {.sprite = "Square", .sortingLayer = "Foreground"});
    // The misspelt sprites land on Default, between Background and Foreground, and their own order
    // still sorts them: 0 before 1.
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"back", "typo2", "typo1", "front"}));
    // A second build must not repeat the message, so two sprites and two builds together log it
    // once.
    List();
    EXPECT_EQ(log.Count("PlayerWon"), 1);
}

TEST_F(WorldList, SpriteTransformCarriesPlacementScaleAndFlips) {
    GameObject* figure = GameObject::Create("figure");
    figure->GetTransform().SetPosition({2.0f, 1.0f, 0.0f});
    figure->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    SpriteRenderer* arm =
        MakeSprite("arm", {.sprite = "Square", .flipX = true, .scale = {0.5f, 1.0f}}, figure);
    arm->GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    arm->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    const RenderItem item = List().items.at(0);
    // The drawing's local (1, 0) lands to the arm's left, mirrored and turned by 90 degrees.
    const glm::vec2 tip = item.transform.Apply({1.0f, 0.0f});
    EXPECT_NEAR(tip.x, 4.0f, 1e-5f);
    EXPECT_NEAR(tip.y, 0.0f, 1e-5f);
    EXPECT_LT(item.transform.Determinant(), 0.0f);  // mirrored
    // A turn of 180 degrees about y mirrors too, the way the camera sees it.
    arm->SetFlipX(false);
    figure->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    EXPECT_LT(List().items.at(0).transform.Determinant(), 0.0f);
}

TEST_F(WorldList, TransformChangesReachTheCachedPlacement) {
    SpriteRenderer* sprite = MakeSprite("mover", {.sprite = "Square"});
    // This first build gives the placement a chance to be cached before the transforms change.
    EXPECT_EQ(List().items.at(0).transform.origin, glm::vec2(0.0f));
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    // Passing false keeps the local position, so the sprite jumps to its new parent at (5, 0) and
    // does not stay at the origin.
    sprite->GetTransform().SetParent(&parent->GetTransform(), false);
    EXPECT_EQ(List().items.at(0).transform.origin, glm::vec2(5.0f, 0.0f));
    // Here just the parent moves, and the sprite's placement must still be refreshed.
    parent->GetTransform().SetPosition({5.0f, 3.0f, 0.0f});
    EXPECT_EQ(List().items.at(0).transform.origin, glm::vec2(5.0f, 3.0f));
}

TEST_F(WorldList, TintGroupColoursEveryPartUnderItButUntintedShapes) {
    Render().Sprites().Register("Knight",
                                Drawing{{Shape::Circle({0, 0}, 0.5f, Color::White()),
                                         Shape::Circle({0.2f, 0.2f}, 0.1f, Color::White()).Untinted()}});
    GameObject* knight = GameObject::Create("PlayerRed");
    auto* tint = knight->AddComponent<TintGroup>(Color::FromBytes(255, 0, 0));
    GameObject* body = GameObject::Create("Body", knight);
    SpriteRenderer* bodySprite = MakeSprite("BodySprite", {.sprite = "Knight"}, body);
    SpriteRenderer* arm =
        MakeSprite("Arm", {.sprite = "Knight", .color = Color{0.5f, 0.5f, 0.5f, 0.5f}}, body);
    SpriteRenderer* outside = MakeSprite("Flag", {.sprite = "Knight"});

    EXPECT_EQ(bodySprite->DrawnColor(), Color::FromBytes(255, 0, 0));
    // The part's own colour is multiplied by the tint: 0.5 * 1 for red, 0.5 * 0 for green and
    // blue, and alpha stays 0.5.
    EXPECT_EQ(arm->DrawnColor(), (Color{0.5f, 0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(outside->DrawnColor(), Color::White());
    // All three sprites share layer and order, so they are listed as created and the arm is
    // second.
    const RenderItem& armItem = List().items.at(1);
    ASSERT_EQ(armItem.source, arm);
    // The eye keeps its white but fades with the part.
    EXPECT_EQ(armItem.drawing->shapes[0].FinalFill(armItem.color), (Color{0.5f, 0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(armItem.drawing->shapes[1].FinalFill(armItem.color), (Color{1.0f, 1.0f, 1.0f, 0.5f}));

    tint->SetColor(Color::FromBytes(0, 0, 255));
    EXPECT_EQ(bodySprite->DrawnColor(), Color::FromBytes(0, 0, 255));
    tint->SetEnabled(false);
    EXPECT_EQ(bodySprite->DrawnColor(), Color::White());
    tint->SetEnabled(true);
    // A part moved out of the figure no longer takes its tint; the nearest group wins.
    body->GetTransform().SetParent(nullptr);
    EXPECT_EQ(bodySprite->DrawnColor(), Color::White());
    body->GetTransform().SetParent(&knight->GetTransform());
    // The body's own group replaces the knight's blue and is not combined with it; green times
    // blue would give black.
    body->AddComponent<TintGroup>(Color::FromBytes(0, 255, 0));
    EXPECT_EQ(bodySprite->DrawnColor(), Color::FromBytes(0, 255, 0));
}

}  // namespace
}  // namespace engine::testing
