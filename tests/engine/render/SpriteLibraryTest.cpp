/*
 * Checks how sprite ids lead to drawings: built-in ones, unknown ones that fall back to a
 * placeholder, ones registered late, and sets whose making is put off until a lookup needs them.
 * Renderers and the library meet in a sprite index, which must follow later registrations and stay
 * stable when a drawing is replaced. The last tests cover the filtering of bad shapes and the
 * resolver, which changes a renderer's sprite by category and label.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "RenderFixture.h"
#include "engine/render/Drawing.h"
#include "engine/render/SpriteResolver.h"

namespace engine::testing {
namespace {

class Sprites : public RenderTest {};

TEST_F(Sprites, BuiltInDrawingsExistForUiAndPlaceholders) {
    for (const char* id : {"Square", "Circle", "Knob", "Ring", "RoundedPanel", "Triangle", "Missing"}) {
        SCOPED_TRACE(id);
        const int index = Render().Sprites().Find(id);
        // Find gives -1 for an unknown id, which must not be passed on to Get.
        ASSERT_GE(index, 0);
        EXPECT_FALSE(Render().Sprites().Get(index).shapes.empty());
    }
}

TEST_F(Sprites, UnknownIdDrawsTheMagentaPlaceholderAndIsLoggedOnce) {
    LogCapture log;
    MakeSprite("a", {.sprite = "Hat7", .color = Color::FromBytes(0, 0, 255)});
    MakeSprite("b", {.sprite = "Hat7"});
    const RenderList& list = List();
    ASSERT_EQ(list.items.size(), 2u);
    for (const RenderItem& item : list.items) {
        EXPECT_EQ(item.spriteIndex, SpriteLibrary::kMissing);
        // Magenta whatever colour the renderer asks for.
        EXPECT_EQ(item.drawing->shapes.at(0).FinalFill(item.color), Color::Magenta());
    }
    List();
    // Two renderers and two builds of the list ask for the unknown id, yet it is logged once.
    EXPECT_EQ(log.Count("Hat7"), 1);
}

TEST_F(Sprites, AnIdRegisteredLaterIsPickedUpByRenderersThatUseIt) {
    SpriteRenderer* sprite = MakeSprite("fish", {.sprite = "FishGreen"});
    EXPECT_EQ(sprite->SpriteIndex(), SpriteLibrary::kMissing);
    Render().Sprites().Register("FishGreen", Drawing{{Shape::Ellipse({0, 0}, {1.0f, 0.5f}, Color::White())}});
    // The renderer was already on the placeholder, so its index must be looked up again after the
    // registration.
    const int index = sprite->SpriteIndex();
    EXPECT_NE(index, SpriteLibrary::kMissing);
    EXPECT_EQ(Render().Sprites().IdOf(index), "FishGreen");
    // Registering again replaces the drawing in place.
    Render().Sprites().Register("FishGreen", Drawing{{Shape::Circle({0, 0}, 0.3f, Color::White())}});
    EXPECT_EQ(sprite->SpriteIndex(), index);
    // A shape's size is its full extent, so a radius of 0.3 gives 0.6.
    EXPECT_EQ(Render().Sprites().Get(index).shapes.at(0).size, glm::vec2(0.6f));
}

// Counters for how often each set is made. They live outside the test because the sets are plain
// functions that cannot capture anything.
int fishMade = 0;
int birdsMade = 0;

void Fish(SpriteLibrary& sprites) {
    ++fishMade;
    sprites.Register("Fish", Drawing{{Shape::Circle({0, 0}, 0.5f, Color::White())}});
}

void Birds(SpriteLibrary& sprites) {
    ++birdsMade;
    sprites.Register("Bird", Drawing{{Shape::Circle({0, 0}, 0.2f, Color::White())}});
    sprites.Register("Fish", Drawing{{Shape::Circle({0, 0}, 0.7f, Color::White())}});  // a later set wins
}

// Sets made late answer every lookup as if they had all been made at the start, in order.
TEST_F(Sprites, ADeferredSetIsMadeOnceWhenNamedOrWhenALookupMisses) {
    struct Case {
        const char* name;
        std::function<void(SpriteLibrary&)> act;
        int fish, birds;
    };
    // A built-in id is found without making any set, and naming a set makes just that one. A
    // lookup that misses makes the waiting sets in order, so asking for Bird makes Fish as well.
    const Case cases[] = {
        {"nothing asked", [](SpriteLibrary& sprites) { sprites.Find("Square"); }, 0, 0},
        {"its own set named, twice",
         [](SpriteLibrary& sprites) {
             sprites.Realize(Fish);
             sprites.Realize(Fish);
         },
         1, 0},
        {"an id of a later set", [](SpriteLibrary& sprites) { EXPECT_GE(sprites.Find("Bird"), 0); }, 1, 1},
        {"an unknown id", [](SpriteLibrary& sprites) { EXPECT_EQ(sprites.Find("Whale"), -1); }, 1, 1},
        {"a renderer's lookup",
         [](SpriteLibrary& sprites) { EXPECT_NE(sprites.Resolve("Bird"), SpriteLibrary::kMissing); }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // A library of its own for each case, so nothing made earlier carries over.
        SpriteLibrary sprites;
        fishMade = birdsMade = 0;
        sprites.Defer(Fish);
        sprites.Defer(Birds);
        // The repeat must not move Fish behind Birds either, or its smaller circle would replace
        // the later one.
        sprites.Defer(Fish);  // deferred once
        c.act(sprites);
        EXPECT_EQ(fishMade, c.fish);
        EXPECT_EQ(birdsMade, c.birds);
        sprites.Find("Whale");  // everything left is made, once
        EXPECT_EQ(fishMade, 1);
        EXPECT_EQ(birdsMade, 1);
        // Birds registers Fish with radius 0.7, and that wins even where Fish was made earlier by
        // name.
        EXPECT_EQ(sprites.Get(sprites.Find("Fish")).shapes.at(0).size, glm::vec2(1.4f)) << "the later set's";
        EXPECT_EQ(log.Count("unknown sprite"), 0);
    }
}

TEST_F(Sprites, ShapesWithBadValuesAreLoggedAndLeftOut) {
    LogCapture log;
    // The negative radius, the polygon with two points and the line with a non-number are left
    // out. The rounded box is kept and repaired: its corner radius drops from 3 to 0.5, half its
    // side, and its red from 2 to 1.
    Render().Sprites().Register(
        "Broken",
        Drawing{{Shape::Circle({0, 0}, 0.5f, Color::White()), Shape::Circle({0, 0}, -1.0f, Color::White()),
                 Shape::Polygon({{0, 0}, {1, 0}}, Color::White()),
                 Shape::Line({{0, 0}, {std::nanf(""), 1}}, 0.1f, Color::White()),
                 Shape::RoundedBox({0, 0}, {1, 1}, 3.0f, Color{2.0f, 0.5f, 0.5f, 1.0f})}});
    const Drawing& drawing = Render().Sprites().Get(Render().Sprites().Find("Broken"));
    ASSERT_EQ(drawing.shapes.size(), 2u);
    EXPECT_EQ(drawing.shapes[1].cornerRadius, 0.5f);
    EXPECT_EQ(drawing.shapes[1].fill, (Color{1.0f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(log.Count("sprite \"Broken\""), 3);
}

TEST_F(Sprites, ResolverPicksTheSpriteByCategoryAndLabel) {
    auto table = std::make_shared<SpriteCategories>();
    table->Add("FishImg", "Fish1", "FishRed");
    table->Add("FishImg", "Fish2", "FishBlue");
    SpriteRenderer* sprite = MakeSprite("fish", {.sprite = "Circle"});
    // Adding the resolver applies its first choice at once and replaces the Circle the renderer
    // started with.
    auto* resolver = sprite->GetGameObject().AddComponent<SpriteResolver>(
        SpriteResolverDef{.table = table, .category = "FishImg", .label = "Fish1"});
    EXPECT_EQ(sprite->Sprite(), "FishRed");
    EXPECT_TRUE(resolver->SetCategoryAndLabel("FishImg", "Fish2"));
    EXPECT_EQ(sprite->Sprite(), "FishBlue");

    LogCapture log;
    // An unknown label is refused and logged, and the renderer keeps the last sprite that was
    // found.
    EXPECT_FALSE(resolver->SetCategoryAndLabel("FishImg", "Fish9"));
    EXPECT_EQ(sprite->Sprite(), "FishBlue");
    EXPECT_TRUE(log.Contains("Fish9"));
}

}  // namespace
}  // namespace engine::testing
