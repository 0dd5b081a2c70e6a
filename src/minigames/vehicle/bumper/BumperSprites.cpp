/*
 * Draws the bumper artwork from simple shapes and registers each drawing in the sprite library
 * under the name that scenes and objects ask for. One helper covers the fixed arena and the other
 * covers cars, balls and effects. Shapes are listed from back to front, so their order in a list
 * decides what covers what. White parts are meant to take a renderer's colour, while parts marked
 * Untinted keep their own. Sizes that must match play, such as the floor and the car, are computed
 * from kBumper.
 */
#include "minigames/vehicle/bumper/BumperSprites.h"

#include <cmath>

#include "engine/render/SpriteLibrary.h"
#include "minigames/vehicle/bumper/BumperTuning.h"

namespace minigames {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

const Color kInk = Color::FromBytes(22, 20, 36);
const Color kSteel = Color::FromBytes(180, 188, 206);
const Color kRubber = Color::FromBytes(40, 38, 52);
const Color kHazard = Color::FromBytes(250, 200, 40);

void RegisterArena(engine::SpriteLibrary& sprites) {
    // The rink from above: dark boards in a checked pattern, the centre ring and its spawn marks.
    const float size = 2.0f * kBumper.halfSize;
    // The playing square is 2 * 4.3 = 8.6 units wide. The dark sheet beneath it is 11 units wide,
    // which leaves a border of 1.2 units on each side.
    std::vector<Shape> floor = {Shape::Box({0, 0}, {size + 2.4f, size + 2.4f}, Color::FromBytes(16, 14, 30)),
                                Shape::Box({0, 0}, {size, size}, Color::FromBytes(46, 40, 78))};
    const int tiles = 8;
    // 8.6 / 8 gives tiles of 1.075 units.
    const float tile = size / static_cast<float>(tiles);
    for (int x = 0; x < tiles; ++x) {
        for (int y = 0; y < tiles; ++y) {
            // Only squares with an even x + y get the lighter tile; the others show the board
            // beneath. The first tile is centred at -4.3 + 0.5375 = -3.7625 on both axes.
            if ((x + y) % 2 == 0) {
                floor.push_back(Shape::Box({-size / 2 + tile * (static_cast<float>(x) + 0.5f),
                                            -size / 2 + tile * (static_cast<float>(y) + 0.5f)},
                                           {tile, tile}, Color::FromBytes(54, 48, 90)));
            }
        }
    }
    floor.push_back(Shape::Ring({0, 0}, 1.4f, 0.08f, Color::FromBytes(120, 110, 190, 150)));
    // The registered size is that of the dark sheet, so the border belongs to the sprite and the
    // playing square keeps its true 8.6 units.
    sprites.Register("BumperFloor", Drawing{floor, {size + 2.4f, size + 2.4f}});

    // A corner block: a steel bumper filling its corner, and the hazard chevron drawn on it.
    sprites.Register(
        "BumperBlock",
        Drawing{{Shape::RoundedBox({0, 0}, {1.0f, 1.0f}, 0.12f, kSteel).WithOutline(kInk, 0.04f),
                 Shape::RoundedBox({0, 0}, {0.76f, 0.76f}, 0.1f, Color::FromBytes(120, 128, 150))},
                {1.0f, 1.0f}});
    // An arrowhead pointing along +y with a dot below it. It has the same 1 by 1 frame as the
    // block, so the two line up when placed at the same spot and scale.
    sprites.Register("BumperChevron", Drawing{{Shape::Polygon({{-0.26f, -0.12f},
                                                               {0.0f, 0.14f},
                                                               {0.26f, -0.12f},
                                                               {0.26f, 0.06f},
                                                               {0.0f, 0.32f},
                                                               {-0.26f, 0.06f}},
                                                              kHazard),
                                               Shape::Circle({0, -0.22f}, 0.06f, kHazard)},
                                              {1.0f, 1.0f}});
    // A goal line along x, tinted in its seat's colour.
    sprites.Register("BumperGoal", Drawing{{Shape::Box({0, 0}, {1.0f, 1.0f}, Color::White().WithAlpha(0.35f)),
                                            Shape::Box({0, 0.35f}, {1.0f, 0.3f}, Color::White())},
                                           {1.0f, 1.0f}});
    // The wall that closes a side: steel with black and yellow stripes.
    std::vector<Shape> wall = {Shape::Box({0, 0}, {1.0f, 1.0f}, kSteel)};
    // Ten stripes with centres from -0.45 to 0.45 in steps of 0.1. Each is 0.05 wide, so an equal
    // strip of steel shows between neighbours; even ones are yellow and odd ones dark.
    for (int i = 0; i < 10; ++i) {
        const float x = -0.45f + 0.1f * static_cast<float>(i);
        wall.push_back(Shape::Box({x, 0}, {0.05f, 0.7f}, i % 2 == 0 ? kHazard : kInk));
    }
    sprites.Register("BumperWall", Drawing{wall, {1.0f, 1.0f}});
    // The launchers' turning disc: a ring with spokes, so its turn shows.
    std::vector<Shape> disc = {Shape::Circle({0, 0}, 0.5f, Color::FromBytes(70, 62, 118)),
                               Shape::Ring({0, 0}, 0.5f, 0.03f, Color::FromBytes(160, 150, 230, 200))};
    // Eight spokes at 22.5, 67.5 and so on up to 337.5 degrees, each running from radius 0.12 to
    // 0.44, which stops short of the rim at 0.5.
    for (int i = 0; i < 8; ++i) {
        const float a = glm::radians(22.5f + 45.0f * static_cast<float>(i));
        disc.push_back(Shape::Line(
            {{0.12f * std::cos(a), 0.12f * std::sin(a)}, {0.44f * std::cos(a), 0.44f * std::sin(a)}}, 0.02f,
            Color::FromBytes(120, 110, 190, 200)));
    }
    // The hub comes after the spokes and has the radius at which they start, so it hides their
    // inner ends.
    disc.push_back(Shape::Circle({0, 0}, 0.12f, Color::FromBytes(160, 150, 230, 220)));
    sprites.Register("BumperDisc", Drawing{disc, {1.0f, 1.0f}});
    // The lamp that flashes at a spawn point as a ball comes out.
    sprites.Register("BumperLamp", Drawing{{Shape::Circle({0, 0}, 0.5f, Color::FromBytes(255, 240, 160, 90)),
                                            Shape::Circle({0, 0}, 0.3f, Color::FromBytes(255, 250, 210, 180)),
                                            Shape::Circle({0, 0}, 0.14f, Color::White())},
                                           {1.0f, 1.0f}});
    // A dot with a small triangle above it, pointing along the sprite's own +y, so the mark shows
    // a direction once it is turned.
    sprites.Register("BumperMark",
                     Drawing{{Shape::Circle({0, 0}, 0.14f, Color::FromBytes(140, 130, 210, 200)),
                              Shape::Polygon({{-0.1f, 0.16f}, {0.1f, 0.16f}, {0.0f, 0.36f}},
                                             Color::FromBytes(140, 130, 210, 200))},
                             {0.8f, 0.8f}});
}

void RegisterMovers(engine::SpriteLibrary& sprites) {
    // A car from above, its track along x: a tinted body in a rubber ring, a seat and a steering
    // wheel in the middle, lamps at both ends.
    const float l = kBumper.carLength;
    // The outline follows the tuned length and width, 1.5 by 0.42, so changing them resizes the
    // sprite too. Some details are fixed, such as the seat's length of 0.5 and the lamps' radius,
    // and need a look after a large change.
    const float w = kBumper.carWidth;
    // The body is 1.38 by 0.32 inside the 1.5 by 0.42 rubber, which leaves a rim of 0.06 at the
    // ends and 0.05 along the sides. The lamps sit at x = -0.63 and 0.63, 0.12 in from each end.
    // Only the white body is left to take the seat's colour.
    sprites.Register(
        "BumperCar",
        Drawing{
            {Shape::RoundedBox({0, 0}, {l, w}, 0.5f, kRubber).Untinted(),
             Shape::RoundedBox({0, 0}, {l - 0.12f, w - 0.1f}, 0.45f, Color::White()).WithOutline(kInk, 0.03f),
             Shape::RoundedBox({0, -0.02f}, {0.5f, w - 0.2f}, 0.4f, Color::FromBytes(30, 28, 44)).Untinted(),
             Shape::Ring({0, 0.0f}, 0.09f, 0.03f, Color::FromBytes(220, 220, 230)).Untinted(),
             Shape::Box({0, w / 2 - 0.1f}, {l - 0.4f, 0.04f}, Color::White().WithAlpha(0.5f)).Untinted(),
             Shape::Circle({-l / 2 + 0.12f, 0}, 0.05f, Color::FromBytes(255, 240, 150)).Untinted(),
             Shape::Circle({l / 2 - 0.12f, 0}, 0.05f, Color::FromBytes(255, 240, 150)).Untinted()},
            {l, w}});
    // The pole that rises from the car and takes the current from the ceiling.
    sprites.Register("BumperPole",
                     Drawing{{Shape::Circle({0, 0}, 0.08f, kSteel).WithOutline(kInk, 0.02f)}, {0.2f, 0.2f}});
    // The lighter disc is shifted down and right and the glint up and left, so the flat circles
    // read as a ball lit from the upper left.
    sprites.Register(
        "BumperMetalBall",
        Drawing{{Shape::Circle({0, 0}, 0.5f, Color::FromBytes(150, 158, 176)).WithOutline(kInk, 0.06f),
                 Shape::Circle({0.06f, -0.06f}, 0.36f, Color::FromBytes(190, 198, 214)),
                 Shape::Circle({-0.16f, 0.16f}, 0.13f, Color::White().WithAlpha(0.9f))},
                {1.0f, 1.0f}});
    // The body is plain white so that the colour LightBall sets shows unchanged; the glint is
    // untinted and stays white on any seat's ball.
    sprites.Register(
        "BumperLightBall",
        Drawing{{Shape::Circle({0, 0}, 0.5f, Color::White()).WithOutline(kInk.WithAlpha(0.6f), 0.05f),
                 Shape::Circle({-0.15f, 0.15f}, 0.14f, Color::White().WithAlpha(0.8f)).Untinted()},
                {1.0f, 1.0f}});
    // A solid disc with no fade of its own: its colour and transparency are left to the renderer
    // that shows it.
    sprites.Register("BumperGlow", Drawing{{Shape::Circle({0, 0}, 0.5f, Color::White())}, {1.0f, 1.0f}});
    // White because the bursts colour it themselves: yellow to red for explosions, white to pale
    // yellow for sparkles.
    sprites.Register("BumperSparkle",
                     Drawing{{Shape::Star({0, 0}, 0.5f, 0.2f, Color::White())}, {1.0f, 1.0f}});
    // Two circles of radius 0.24 with centres 0.4 apart overlap in the middle. The triangle's
    // upper edge, from -0.43 to 0.43, lies inside their outer limits of -0.44 and 0.44, so the
    // three shapes join into one heart.
    sprites.Register(
        "BumperHeart",
        Drawing{{Shape::Circle({-0.2f, 0.1f}, 0.24f, Color::White()),
                 Shape::Circle({0.2f, 0.1f}, 0.24f, Color::White()),
                 Shape::Polygon({{-0.43f, 0.02f}, {0.43f, 0.02f}, {0.0f, -0.42f}}, Color::White())},
                {1.0f, 1.0f}});
}

}  // namespace

void RegisterBumperSprites(engine::SpriteLibrary& sprites) {
    RegisterArena(sprites);
    RegisterMovers(sprites);
}

}  // namespace minigames
