/*
 * Draws the rocket game's pictures from simple shapes and registers each under the name by which
 * scenes and prefabs ask for it. RegisterRocketSprites runs four groups: figures and effects,
 * props, mummies, and arenas. Within a drawing, later shapes lie over earlier ones, so the order
 * of a list matters. Shapes marked Untinted keep their own colours, while the others take the tint
 * of the renderer that shows them.
 */
#include "minigames/shooting/rocket/RocketSprites.h"

#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace minigames {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

// One dark ink outlines figures, props and walls alike, so changing it restyles the whole set.
const Color kInk = Color::FromBytes(40, 30, 50);
const Color kWood = Color::FromBytes(176, 118, 62);
const Color kWoodDark = Color::FromBytes(120, 76, 38);
const Color kBandage = Color::FromBytes(226, 218, 190);
const Color kBandageDark = Color::FromBytes(176, 164, 130);

// Registers the figure, its fallen form, the rocket and the effects of flight and impact. Parts
// meant to take a seat's colour are drawn white and left tintable, because tinting multiplies and
// white gives the tint unchanged.
void RegisterFigures(engine::SpriteLibrary& sprites) {
    // A trooper from above, facing +y: a round body in the seat's colour, a helmet and a launcher
    // tube on the right shoulder.
    sprites.Register(
        "RocketFigure",
        Drawing{{Shape::Circle({-0.36f, 0.12f}, 0.12f, Color::White()).WithOutline(kInk, 0.035f),
                 Shape::Ellipse({0.0f, 0.0f}, {0.86f, 0.7f}, Color::White()).WithOutline(kInk, 0.05f),
                 Shape::Capsule({0.3f, -0.14f}, {0.3f, 0.46f}, 0.15f, Color::FromBytes(90, 100, 80))
                     .WithOutline(kInk, 0.03f)
                     .Untinted(),
                 Shape::Circle({0.3f, 0.46f}, 0.06f, kInk).Untinted(),
                 Shape::Circle({0.0f, 0.02f}, 0.15f, Color::FromBytes(110, 124, 96))
                     .WithOutline(kInk, 0.03f)
                     .Untinted(),
                 Shape::Ellipse({-0.05f, 0.07f}, {0.08f, 0.05f}, Color::White().WithAlpha(0.5f)).Untinted()},
                {0.9f, 0.9f}});
    // The body stays tintable, so a fallen figure can still be told apart by seat, while the
    // helmet and the stars keep their colours.
    sprites.Register(
        "RocketFallen",
        Drawing{{Shape::Ellipse({0.0f, 0.0f}, {0.8f, 0.5f}, Color::White().WithAlpha(0.85f))
                     .WithOutline(kInk, 0.04f),
                 Shape::Circle({-0.3f, 0.0f}, 0.18f, Color::FromBytes(110, 124, 96)).Untinted(),
                 Shape::Star({0.2f, 0.25f}, 0.12f, 0.05f, Color::FromBytes(255, 220, 60)).Untinted(),
                 Shape::Star({-0.05f, 0.32f}, 0.09f, 0.04f, Color::FromBytes(255, 240, 120)).Untinted()},
                {0.8f, 0.6f}});
    // The rocket along +x: a white body, red nose and fins.
    const Color red = Color::FromBytes(220, 50, 40);
    // Pointing along +x matches the flight code, which pushes the rocket along its right axis and
    // turns it by the plain angle of its velocity. A rocket drawn in another direction would fly
    // sideways.
    sprites.Register(
        "RocketShell",
        Drawing{{Shape::Polygon({{-0.2f, 0.0f}, {-0.3f, 0.12f}, {-0.12f, 0.06f}}, red).Untinted(),
                 Shape::Polygon({{-0.2f, 0.0f}, {-0.3f, -0.12f}, {-0.12f, -0.06f}}, red).Untinted(),
                 Shape::Capsule({-0.2f, 0.0f}, {0.14f, 0.0f}, 0.14f, Color::FromBytes(240, 240, 236))
                     .WithOutline(kInk, 0.025f)
                     .Untinted(),
                 Shape::Polygon({{0.12f, 0.07f}, {0.28f, 0.0f}, {0.12f, -0.07f}}, red).Untinted()},
                {0.6f, 0.3f}});
    // The paler core sits 0.04 forward of the centre, towards the rocket's nose.
    sprites.Register(
        "RocketFlame",
        Drawing{{Shape::Ellipse({0.0f, 0.0f}, {0.3f, 0.14f}, Color::FromBytes(255, 170, 40)).Untinted(),
                 Shape::Ellipse({0.04f, 0.0f}, {0.16f, 0.07f}, Color::FromBytes(255, 240, 150)).Untinted()}});
    // Plain white and tintable, so one picture can serve for puffs of different colours.
    sprites.Register("RocketPuff", Drawing{{Shape::Circle({0.0f, 0.0f}, 0.5f, Color::White())}});
    sprites.Register(
        "RocketFlash",
        Drawing{{Shape::Star({0.0f, 0.0f}, 0.3f, 0.12f, Color::FromBytes(255, 250, 180)).Untinted()}});
    // Drawn with a radius of 1, so the scale of the object that shows it equals the ring's radius
    // in units.
    sprites.Register(
        "RocketBlastRing",
        Drawing{{Shape::Ring({0.0f, 0.0f}, 1.0f, 0.08f, Color::FromBytes(255, 200, 90, 170)).Untinted()}});
    // The low alpha lets the floor show through the mark.
    sprites.Register(
        "RocketScorch",
        Drawing{{Shape::Circle({0.0f, 0.0f}, 0.5f, Color::FromBytes(30, 24, 20, 110)).Untinted()}});
    // Two translucent discs overlap, so the middle comes out darker than the rim.
    sprites.Register(
        "RocketHole",
        Drawing{{Shape::Circle({0.0f, 0.0f}, 0.4f, Color::FromBytes(40, 30, 25, 130)).Untinted(),
                 Shape::Circle({0.0f, 0.0f}, 0.2f, Color::FromBytes(20, 14, 10, 160)).Untinted()}});
}

// Registers the pickups and the three crates. Everything here is untinted, since props belong to
// no seat and must look the same for all players.
void RegisterProps(engine::SpriteLibrary& sprites) {
    // A rocket pickup: the rocket on a yellow pad.
    sprites.Register(
        "RocketPickup",
        Drawing{{Shape::Circle({0.0f, 0.0f}, 0.32f, Color::FromBytes(255, 214, 70))
                     .WithOutline(kInk, 0.04f)
                     .Untinted(),
                 Shape::Capsule({-0.16f, -0.16f}, {0.12f, 0.12f}, 0.13f, Color::FromBytes(240, 240, 236))
                     .WithOutline(kInk, 0.02f)
                     .Untinted(),
                 Shape::Circle({0.14f, 0.14f}, 0.07f, Color::FromBytes(220, 50, 40)).Untinted()}});
    // The cross is two boxes with their sides swapped, 0.34 by 0.1 and 0.1 by 0.34, laid over a
    // white case.
    sprites.Register(
        "RocketHealth",
        Drawing{{Shape::RoundedBox({0.0f, 0.0f}, {0.56f, 0.5f}, 0.3f, Color::White())
                     .WithOutline(kInk, 0.04f)
                     .Untinted(),
                 Shape::Box({0.0f, 0.0f}, {0.34f, 0.1f}, Color::FromBytes(220, 40, 50)).Untinted(),
                 Shape::Box({0.0f, 0.0f}, {0.1f, 0.34f}, Color::FromBytes(220, 40, 50)).Untinted()}});
    // Builds the body shared by the crates: an inked square with a smaller framed square inside.
    // The marks are appended after it so that they lie on top, and the fixed 0.8 size keeps the
    // kinds interchangeable. Marks should stay within the inner 0.62 square to leave the frame
    // visible.
    const auto crate = [&](Color tint, std::vector<Shape> marks) {
        std::vector<Shape> shapes = {
            Shape::Box({0.0f, 0.0f}, {0.8f, 0.8f}, tint).WithOutline(kInk, 0.05f).Untinted(),
            Shape::Box({0.0f, 0.0f}, {0.62f, 0.62f}, tint).WithOutline(kWoodDark, 0.04f).Untinted()};
        shapes.insert(shapes.end(), marks.begin(), marks.end());
        return Drawing{shapes, {0.8f, 0.8f}};
    };
    // Two diagonal planks form the cross of a plain wooden crate.
    sprites.Register(
        "CrateBox", crate(kWood, {Shape::Line({{-0.3f, -0.3f}, {0.3f, 0.3f}}, 0.07f, kWoodDark).Untinted(),
                                  Shape::Line({{-0.3f, 0.3f}, {0.3f, -0.3f}}, 0.07f, kWoodDark).Untinted()}));
    // The three small blocks repeat the crate's red, so they read as gaps in the pale label. A
    // change to the crate's colour has to be made in them too.
    sprites.Register(
        "CrateTnt",
        crate(Color::FromBytes(200, 50, 40),
              {Shape::Box({0.0f, 0.0f}, {0.62f, 0.2f}, Color::FromBytes(250, 240, 220)).Untinted(),
               Shape::Box({-0.18f, 0.0f}, {0.1f, 0.12f}, Color::FromBytes(200, 50, 40)).Untinted(),
               Shape::Box({0.0f, 0.0f}, {0.1f, 0.12f}, Color::FromBytes(200, 50, 40)).Untinted(),
               Shape::Box({0.18f, 0.0f}, {0.1f, 0.12f}, Color::FromBytes(200, 50, 40)).Untinted()}));
    // The seven points run around the outline of a lightning bolt, so their order must be kept or
    // the edges would cross.
    sprites.Register("CrateNitro",
                     crate(Color::FromBytes(70, 190, 80), {Shape::Polygon({{-0.05f, 0.26f},
                                                                           {0.12f, 0.26f},
                                                                           {0.0f, 0.04f},
                                                                           {0.14f, 0.04f},
                                                                           {-0.1f, -0.28f},
                                                                           {-0.02f, -0.04f},
                                                                           {-0.14f, -0.04f}},
                                                                          Color::FromBytes(255, 240, 90))
                                                               .Untinted()}));
}

// Registers a mummy's four looks from one wrapped body. The states differ in their eyes and in
// what is added around the body, which keeps the figure steady when one picture replaces another.
void RegisterMummies(engine::SpriteLibrary& sprites) {
    // The eyes value scales only the height of the eyes: 1.0 gives round ones 0.12 high, and 0.25
    // gives slits 0.03 high. The body and bandage lines are the same in each call.
    const auto wrapped = [](float eyes, Color eyeColour) {
        return std::vector<Shape>{
            Shape::Ellipse({0.0f, 0.0f}, {0.9f, 0.66f}, kBandage).WithOutline(kInk, 0.05f).Untinted(),
            Shape::Line({{-0.38f, 0.12f}, {0.38f, 0.2f}}, 0.05f, kBandageDark).Untinted(),
            Shape::Line({{-0.4f, -0.08f}, {0.4f, -0.02f}}, 0.05f, kBandageDark).Untinted(),
            Shape::Ellipse({-0.13f, 0.08f}, {0.12f, 0.12f * eyes}, eyeColour).Untinted(),
            Shape::Ellipse({0.13f, 0.08f}, {0.12f, 0.12f * eyes}, eyeColour).Untinted()};
    };
    sprites.Register("MummyAsleep", Drawing{wrapped(0.25f, kInk), {0.9f, 0.7f}});
    std::vector<Shape> waking = wrapped(1.0f, Color::FromBytes(255, 80, 60));
    // The warning ring has a radius of 0.55, which is why this drawing is registered at 1.1 by
    // 1.1, larger than the sleeping one.
    waking.push_back(Shape::Ring({0.0f, 0.0f}, 0.55f, 0.04f, Color::FromBytes(255, 120, 60, 150)).Untinted());
    sprites.Register("MummyWaking", Drawing{waking, {1.1f, 1.1f}});
    std::vector<Shape> spin = wrapped(1.0f, Color::FromBytes(255, 80, 60));
    // Three arcs start at 0, 120 and 240 degrees and cover 70 each, leaving gaps of 50. The gaps
    // make the rotation visible, which a closed ring would hide.
    for (int i = 0; i < 3; ++i) {
        spin.push_back(Shape::Arc({0.0f, 0.0f}, 0.6f, 0.05f, 120.0f * static_cast<float>(i),
                                  120.0f * static_cast<float>(i) + 70.0f, kBandage.WithAlpha(0.8f))
                           .Untinted());
    }
    sprites.Register("MummySpin", Drawing{spin, {1.2f, 1.2f}});
    // Half-closed eyes, 0.072 high, and two stars set this look apart from both the sleeping and
    // the spinning one.
    std::vector<Shape> resting = wrapped(0.6f, kInk);
    resting.push_back(Shape::Star({0.3f, 0.36f}, 0.1f, 0.04f, Color::FromBytes(255, 220, 60)).Untinted());
    resting.push_back(Shape::Star({-0.3f, 0.36f}, 0.08f, 0.03f, Color::FromBytes(255, 240, 120)).Untinted());
    sprites.Register("MummyResting", Drawing{resting, {0.9f, 0.8f}});
}

void RegisterArenas(engine::SpriteLibrary& sprites) {
    // The yard: paving in two greys with a painted ring in the middle.
    std::vector<Shape> yard = {Shape::Box({0, 0}, {17.6f, 9.6f}, Color::FromBytes(120, 126, 130)).Untinted(),
                               Shape::Box({0, 0}, {16.8f, 8.8f}, Color::FromBytes(168, 172, 170)).Untinted()};
    // Odd steps from -7 to 7 give eight upright joints at 1.1, 3.3, 5.5 and 7.7 units on both
    // sides of the centre, 2.2 apart.
    for (int i = -7; i <= 7; i += 2) {
        yard.push_back(
            Shape::Box({static_cast<float>(i) * 1.1f, 0}, {0.04f, 8.8f}, Color::FromBytes(150, 154, 152))
                .Untinted());
    }
    // The level joints lie at 1.1 and 3.3 above and below the centre. Their spacing is also 2.2,
    // so the slabs between joints are square.
    for (int j = -3; j <= 3; j += 2) {
        yard.push_back(
            Shape::Box({0, static_cast<float>(j) * 1.1f}, {16.8f, 0.04f}, Color::FromBytes(150, 154, 152))
                .Untinted());
    }
    // Added after the joints so that the painted ring covers them.
    yard.push_back(Shape::Ring({0, 0}, 1.4f, 0.1f, Color::FromBytes(230, 200, 80)).Untinted());
    sprites.Register("RocketYard", Drawing{yard, {17.6f, 9.6f}});
    // The tomb: sandstone slabs and hieroglyph bands along the walls.
    std::vector<Shape> tomb = {Shape::Box({0, 0}, {17.6f, 9.6f}, Color::FromBytes(120, 86, 50)).Untinted(),
                               Shape::Box({0, 0}, {16.8f, 8.8f}, Color::FromBytes(214, 180, 120)).Untinted()};
    // Fifteen marks along the top and fifteen along the bottom, 1.1 apart. Centred at 4.2 and 0.2
    // high, they reach 4.3 and stay just inside the floor's edge at 4.4.
    for (int i = -7; i <= 7; ++i) {
        tomb.push_back(
            Shape::Box({static_cast<float>(i) * 1.1f, 4.2f}, {0.3f, 0.2f}, Color::FromBytes(150, 100, 60))
                .Untinted());
        tomb.push_back(
            Shape::Box({static_cast<float>(i) * 1.1f, -4.2f}, {0.3f, 0.2f}, Color::FromBytes(150, 100, 60))
                .Untinted());
    }
    // A pale triangle in the middle serves as the tomb's pyramid and is only paint: nothing
    // collides with it.
    tomb.push_back(
        Shape::Polygon({{-1.2f, -0.9f}, {1.2f, -0.9f}, {0.0f, 1.1f}}, Color::FromBytes(196, 160, 100))
            .Untinted());
    sprites.Register("RocketTomb", Drawing{tomb, {17.6f, 9.6f}});
    // One unit square on purpose, because BuildArena scales it by the wall's size. A wall of 3 by
    // 1 then appears exactly 3 by 1.
    sprites.Register("RocketWall", Drawing{{Shape::Box({0, 0}, {1.0f, 1.0f}, Color::FromBytes(96, 100, 110))
                                                .WithOutline(kInk, 0.04f)
                                                .Untinted()}});
    // The raised middle scales with the rest: a 2 by 1 pillar shows an inner block of 1.2 by 0.6.
    // The inner block and the sandy colours distinguish walls that burst rockets from those that
    // bounce them.
    sprites.Register("RocketPillar",
                     Drawing{{Shape::Box({0, 0}, {1.0f, 1.0f}, Color::FromBytes(170, 130, 80))
                                  .WithOutline(kInk, 0.05f)
                                  .Untinted(),
                              Shape::Box({0, 0}, {0.6f, 0.6f}, Color::FromBytes(196, 156, 100)).Untinted()}});
    // White and one unit wide, so the x scale is the filled share and the tint can supply the
    // colour.
    sprites.Register("RocketBarFill", Drawing{{Shape::Box({0, 0}, {1.0f, 1.0f}, Color::White())}});
}

}  // namespace

// Has to run before a rocket scene is shown, as the scenes refer to these pictures by name alone.
// The names are plain strings, so a renamed picture must also be renamed where it is used, such as
// "RocketYard" in RocketMap's default floor.
void RegisterRocketSprites(engine::SpriteLibrary& sprites) {
    RegisterFigures(sprites);
    RegisterProps(sprites);
    RegisterMummies(sprites);
    RegisterArenas(sprites);
}

}  // namespace minigames
