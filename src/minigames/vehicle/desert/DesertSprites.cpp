/*
 * Draws the chicks, props, effects and desert ground from plain shapes and registers each under a
 * string name. Scenes and figures find a picture by that name alone, so renaming one means
 * changing its users too. Within a drawing later shapes cover earlier ones, which is why shadows
 * and backgrounds come first. Shapes marked Untinted keep their own colour, while the others take
 * the colour of the renderer that shows them.
 */
#include "minigames/vehicle/desert/DesertSprites.h"

#include <cmath>

#include "engine/render/SpriteLibrary.h"
#include "minigames/common/PooledBurst.h"

namespace minigames {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

const Color kInk = Color::FromBytes(40, 30, 50);
const Color kBeak = Color::FromBytes(255, 170, 40);
const Color kShade = Color::FromBytes(190, 190, 190);  // tinted: a darker shade of the seat's colour

// A chick from above, facing +y; its feathers take the seat's colour.
std::vector<Shape> Chick() {
    // Wings and tail come before the white body so that it hides their inner ends; beak and eyes
    // come after it and stay untinted on every seat. Code that turns a chick relies on the beak
    // pointing to +y: to look along +x the drawing needs -90 degrees.
    return {Shape::Ellipse({-0.3f, -0.04f}, {0.22f, 0.44f}, kShade, -12.0f).WithOutline(kInk, 0.035f),
            Shape::Ellipse({0.3f, -0.04f}, {0.22f, 0.44f}, kShade, 12.0f).WithOutline(kInk, 0.035f),
            Shape::Polygon({{-0.1f, -0.3f}, {0.1f, -0.3f}, {0.0f, -0.46f}}, kShade).WithOutline(kInk, 0.03f),
            Shape::Circle({0.0f, 0.0f}, 0.33f, Color::White()).WithOutline(kInk, 0.045f),
            Shape::Ellipse({0.0f, 0.06f}, {0.12f, 0.2f}, kShade),
            Shape::Polygon({{-0.09f, 0.26f}, {0.09f, 0.26f}, {0.0f, 0.44f}}, kBeak)
                .WithOutline(kInk, 0.025f)
                .Untinted(),
            Shape::Circle({-0.12f, 0.2f}, 0.045f, kInk).Untinted(),
            Shape::Circle({0.12f, 0.2f}, 0.045f, kInk).Untinted()};
}

void RegisterProps(engine::SpriteLibrary& sprites) {
    const Color red = Color::FromBytes(215, 45, 40);
    // The stick is 0.52 tall around the origin, so its top edge is at 0.26, where the fuse line
    // begins. A taller stick needs the fuse moved up with it.
    sprites.Register(
        "DesertDynamite",
        Drawing{
            {Shape::RoundedBox({0.0f, 0.0f}, {0.2f, 0.52f}, 0.3f, red).WithOutline(kInk, 0.03f).Untinted(),
             Shape::Box({0.0f, 0.08f}, {0.2f, 0.07f}, Color::FromBytes(245, 225, 170)).Untinted(),
             Shape::Line({{0.0f, 0.26f}, {0.04f, 0.32f}, {0.0f, 0.36f}}, 0.03f, kInk).Untinted()}});
    sprites.Register(
        "DesertSpark",
        Drawing{{Shape::Star({0.0f, 0.0f}, 0.13f, 0.05f, Color::FromBytes(255, 200, 40)).Untinted(),
                 Shape::Circle({0.0f, 0.0f}, 0.04f, Color::White()).Untinted()}});
    // The three stars sit close to the ring, roughly a third of a turn apart, each smaller than
    // the one before.
    sprites.Register(
        "DesertDizzy",
        Drawing{{Shape::Ring({0.0f, 0.0f}, 0.32f, 0.03f, Color::FromBytes(255, 230, 90, 160)).Untinted(),
                 Shape::Star({0.3f, 0.0f}, 0.11f, 0.045f, Color::FromBytes(255, 220, 60)).Untinted(),
                 Shape::Star({-0.16f, 0.24f}, 0.09f, 0.035f, Color::FromBytes(255, 240, 120)).Untinted(),
                 Shape::Star({-0.15f, -0.24f}, 0.08f, 0.03f, Color::FromBytes(255, 200, 40)).Untinted()}});
    // The snow round's stone puff uses this picture as well, through MakeStonePuff.
    sprites.Register("DesertPuff", PuffDrawing());
    std::vector<Shape> scorch = {
        Shape::Ellipse({0, 0}, {0.9f, 0.8f}, Color::FromBytes(60, 45, 40, 150)).Untinted(),
        Shape::Ellipse({0, 0}, {0.5f, 0.45f}, Color::FromBytes(40, 30, 30, 170)).Untinted()};
    // Five feathers around the burn, 72 degrees apart and starting at 15: 15, 87, 159, 231 and
    // 303. Each is taller than wide, and the extra 90 degrees in its rotation lays the long side
    // along the line from the centre. The first sits at about (0.27, 0.07) and is turned by 105
    // degrees.
    for (int i = 0; i < 5; ++i) {
        const float angle = glm::radians(72.0f * static_cast<float>(i) + 15.0f);
        scorch.push_back(Shape::Ellipse({0.28f * std::cos(angle), 0.28f * std::sin(angle)}, {0.1f, 0.22f},
                                        Color::FromBytes(250, 250, 240), glm::degrees(angle) + 90.0f)
                             .Untinted());
    }
    // The explicit size of 1 by 1 holds everything: the burn reaches 0.45 from the centre, the
    // feather tips 0.28 + 0.11 = 0.39.
    sprites.Register("DesertScorch", Drawing{scorch, {1.0f, 1.0f}});
    const Color cactus = Color::FromBytes(70, 150, 80);
    const Color cactusDark = Color::FromBytes(45, 110, 60);
    // The main body's radius is the same 0.42 that BuildGround passes to MakeDesertObstacle for
    // its cacti; the two side arms stick out beyond it.
    sprites.Register(
        "DesertCactus",
        Drawing{{Shape::Circle({0.05f, -0.05f}, 0.5f, Color::FromBytes(0, 0, 0, 40)).Untinted(),
                 Shape::Circle({0.0f, 0.0f}, 0.42f, cactus).WithOutline(cactusDark, 0.05f).Untinted(),
                 Shape::Circle({0.34f, 0.22f}, 0.18f, cactus).WithOutline(cactusDark, 0.04f).Untinted(),
                 Shape::Circle({-0.32f, -0.2f}, 0.16f, cactus).WithOutline(cactusDark, 0.04f).Untinted(),
                 Shape::Star({0.0f, 0.0f}, 0.24f, 0.1f, cactusDark).Untinted(),
                 Shape::Circle({0.0f, 0.0f}, 0.07f, Color::FromBytes(255, 120, 170)).Untinted()}});
    const Color rock = Color::FromBytes(165, 120, 90);
    sprites.Register(
        "DesertRock",
        Drawing{
            {Shape::Ellipse({0.06f, -0.06f}, {1.0f, 0.9f}, Color::FromBytes(0, 0, 0, 40)).Untinted(),
             Shape::Polygon({{-0.45f, -0.1f},
                             {-0.25f, 0.38f},
                             {0.2f, 0.44f},
                             {0.46f, 0.05f},
                             {0.3f, -0.38f},
                             {-0.2f, -0.42f}},
                            rock)
                 .WithOutline(Color::FromBytes(110, 75, 55), 0.05f)
                 .Untinted(),
             Shape::Ellipse({-0.08f, 0.14f}, {0.34f, 0.2f}, Color::FromBytes(200, 160, 125)).Untinted()}});
}

void RegisterGround(engine::SpriteLibrary& sprites) {
    const Color sand = Color::FromBytes(238, 200, 130);
    const Color dune = Color::FromBytes(224, 182, 110);
    const Color edge = Color::FromBytes(190, 135, 80);
    // The sand lies on the edge-coloured box and is 0.8 smaller both ways, which leaves a rim 0.4
    // wide all round.
    std::vector<Shape> ground = {Shape::RoundedBox({0, 0}, {16.6f, 9.2f}, 0.05f, edge).Untinted(),
                                 Shape::RoundedBox({0, 0}, {15.8f, 8.4f}, 0.04f, sand).Untinted()};
    const glm::vec2 dunes[] = {{-5.0f, 2.4f}, {3.6f, 2.9f}, {-2.0f, -2.6f}, {5.2f, -1.8f}, {0.4f, 0.3f}};
    for (glm::vec2 at : dunes) {
        // A dune is two arcs bulging upward, the second smaller and set a little to the right and
        // below.
        ground.push_back(Shape::Arc(at, 1.2f, 0.1f, 20.0f, 160.0f, dune).Untinted());
        ground.push_back(
            Shape::Arc(at + glm::vec2(0.3f, -0.35f), 0.8f, 0.08f, 30.0f, 150.0f, dune).Untinted());
    }
    // Pebbles run from x = -7 to 6.97. The sign of y alternates while its size steps through 0.8,
    // 1.05, 1.3, 1.55 and 1.8, so the heights repeat only after ten pebbles. For example i = 3
    // gives (-3.19, -1.55) and i = 8 gives (3.16, 1.55).
    for (int i = 0; i < 12; ++i) {
        const float x = -7.0f + 1.27f * static_cast<float>(i);
        const float y = (i % 2 == 0 ? 1.0f : -1.0f) * (0.8f + 0.25f * static_cast<float>(i % 5));
        ground.push_back(Shape::Circle({x, y}, 0.05f, edge).Untinted());
    }
    // This size must match the outer box above, which fills the picture to its border.
    sprites.Register("DesertArena", Drawing{ground, {16.6f, 9.2f}});
}

}  // namespace

void RegisterDesertSprites(engine::SpriteLibrary& sprites) {
    sprites.Register("DesertChick", Drawing{Chick(), {0.9f, 0.9f}});
    // The snow chick wears a woolly scarf.
    std::vector<Shape> snowChick = Chick();
    // The arc follows the body's rim (0.34 against 0.33) from 200 to 340 degrees, the side away
    // from the beak. Being added last, it lies over the tail.
    snowChick.push_back(
        Shape::Arc({0.0f, 0.0f}, 0.34f, 0.09f, 200.0f, 340.0f, Color::FromBytes(240, 240, 250))
            .WithOutline(kInk, 0.02f)
            .Untinted());
    sprites.Register("SnowChick", Drawing{snowChick, {0.9f, 0.9f}});
    RegisterProps(sprites);
    RegisterGround(sprites);
}

}  // namespace minigames
