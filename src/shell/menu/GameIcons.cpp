/*
 * Builds vector drawings out of coloured shapes and registers each with the sprite library under a
 * "GameIcon_" name. RegisterGameIcons runs five group functions, which describe their pictures as
 * lists of parts; Figure, Wheel and Waves make the repeated parts, and Of joins them into one
 * drawing. Coordinates are centred on the tile, with y pointing up and the edges near -0.5 and
 * 0.5. Shapes are listed from back to front, so moving a line can hide a detail or uncover a join.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "shell/menu/MenuSprites.h"

// One picture per game of the menu, drawn from a few shapes so it reads at tile size: a lance and
// a balloon for the knights, a ball and a goal for soccer, and so on.
namespace shell {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

// Shared palette: changing one value recolours every icon that names it. kYellow, for instance,
// paints the lance, the chick and the badge under the hat.
constexpr Color kWhite = Color::White();
constexpr Color kRed = Color::FromBytes(255, 70, 60);
constexpr Color kBlue = Color::FromBytes(40, 170, 255);
constexpr Color kGreen = Color::FromBytes(70, 200, 60);
constexpr Color kYellow = Color::FromBytes(255, 208, 40);
constexpr Color kOrange = Color::FromBytes(255, 138, 31);
constexpr Color kBrown = Color::FromBytes(150, 95, 50);
constexpr Color kGrey = Color::FromBytes(150, 160, 175);
constexpr Color kSky = Color::FromBytes(150, 215, 255);
constexpr Color kWater = Color::FromBytes(60, 140, 230);
constexpr Color kFlake = Color::FromBytes(90, 160, 230);
constexpr Color kPurple = Color::FromBytes(150, 80, 210);

// Already in the ink colour, so it does not go through Inked. The radius is absolute, so a caller
// that scales, like Figure, must multiply it first.
Shape Dot(glm::vec2 at, float radius = 0.03f) {
    return Shape::Circle(at, radius, kMenuInk);
}

// A round seat figure with two eyes.
std::vector<Shape> Figure(glm::vec2 at, float radius, Color body) {
    // Offsets and sizes are fractions of the radius, so the face scales with the body. At radius
    // 0.2 the eyes sit 0.06 to each side and 0.04 up, with radius 0.044 and pupils of 0.02. Both
    // pupils are shifted right, from -0.3 to -0.26 and from 0.3 to 0.34, so the figure looks that
    // way.
    return {Inked(Shape::Circle(at, radius, body)),
            Shape::Circle(at + glm::vec2(-0.3f, 0.2f) * radius, radius * 0.22f, kWhite),
            Shape::Circle(at + glm::vec2(0.3f, 0.2f) * radius, radius * 0.22f, kWhite),
            Dot(at + glm::vec2(-0.26f, 0.18f) * radius, radius * 0.1f),
            Dot(at + glm::vec2(0.34f, 0.18f) * radius, radius * 0.1f)};
}

// The hub is a fixed share of the tyre: a wheel of 0.1 gets a hub of 0.045. It must stay second or
// the tyre would cover it.
std::vector<Shape> Wheel(glm::vec2 at, float radius) {
    return {Shape::Circle(at, radius, kMenuInk), Shape::Circle(at, radius * 0.45f, kGrey)};
}

// Flattens the parts into one list and keeps their order, which is the order of the layers. In the
// calls the outer braces hold the parts and an inner pair is one part of loose shapes, while
// Figure, Wheel and Waves return a whole part. The sumo icon thus gives 1 + 5 + 5 + 1 = 12 shapes.
Drawing Of(std::vector<std::vector<Shape>> parts) {
    Drawing drawing;
    for (std::vector<Shape>& part : parts) {
        drawing.shapes.insert(drawing.shapes.end(), part.begin(), part.end());
    }
    return drawing;
}

// Zigzag across the tile with four low points at y and three crests 0.05 higher. Callers choose y
// from their hull: with -0.36 the crests reach -0.31, just under the boat's bottom edge at -0.3.
std::vector<Shape> Waves(float y, Color color) {
    return {Shape::Line({{-0.46f, y},
                         {-0.3f, y + 0.05f},
                         {-0.15f, y},
                         {0.0f, y + 0.05f},
                         {0.15f, y},
                         {0.3f, y + 0.05f},
                         {0.46f, y}},
                        0.05f, color)};
}

void ArenaGames(engine::SpriteLibrary& sprites) {
    // The string starts inside the balloon, which is listed after it and hides the part above its
    // lower edge at 0.16. The figure is a separate part so that it sits over the lance.
    sprites.Register(
        "GameIcon_KnightsGame",
        Of({{Shape::Line({{0.22f, 0.34f}, {0.22f, -0.02f}}, 0.015f, kMenuInk),
             Inked(Shape::Ellipse({0.22f, 0.32f}, {0.26f, 0.32f}, kRed)),
             Inked(
                 Shape::Polygon({{-0.44f, -0.3f}, {0.26f, 0.12f}, {0.3f, 0.06f}, {-0.4f, -0.38f}}, kYellow)),
             Inked(Shape::Polygon({{-0.3f, -0.36f}, {-0.16f, -0.12f}, {-0.06f, -0.22f}, {-0.2f, -0.44f}},
                                  kGrey))},
            Figure({-0.22f, 0.06f}, 0.14f, kBlue)}));
    // The goal frame is one open line, up, across and down, with see-through net threads. The
    // ball's lowest point, -0.2 - 0.2 = -0.4, is level with the feet of the posts, and it comes
    // later to overlap the right one.
    sprites.Register(
        "GameIcon_Soccer",
        Of({{Shape::Line({{-0.46f, -0.4f}, {-0.46f, 0.3f}, {0.1f, 0.3f}, {0.1f, -0.4f}}, 0.05f, kWhite),
             Shape::Line({{-0.3f, 0.3f}, {-0.3f, -0.4f}}, 0.015f, kWhite.WithAlpha(0.7f)),
             Shape::Line({{-0.14f, 0.3f}, {-0.14f, -0.4f}}, 0.015f, kWhite.WithAlpha(0.7f)),
             Shape::Line({{-0.46f, 0.06f}, {0.1f, 0.06f}}, 0.015f, kWhite.WithAlpha(0.7f)),
             Shape::Line({{-0.46f, -0.16f}, {0.1f, -0.16f}}, 0.015f, kWhite.WithAlpha(0.7f)),
             Inked(Shape::Circle({0.24f, -0.2f}, 0.2f, kWhite)),
             Shape::Polygon(
                 {{0.24f, -0.12f}, {0.31f, -0.17f}, {0.29f, -0.26f}, {0.19f, -0.26f}, {0.17f, -0.17f}},
                 kMenuInk)}}));
    // The straight seams are exactly one ball wide, from -0.2 - 0.24 = -0.44 to 0.04 across. The
    // curved ones are arcs of 120 degrees around centres 0.18 left and right of the ball's centre,
    // bulging towards each other.
    sprites.Register(
        "GameIcon_BasketBall",
        Of({{Inked(Shape::Box({0.22f, 0.28f}, {0.36f, 0.26f}, kWhite)),
             Shape::Box({0.22f, 0.24f}, {0.14f, 0.1f}, kWhite).WithOutline(kRed, 0.02f),
             Shape::Line({{0.08f, 0.12f}, {0.36f, 0.12f}}, 0.04f, kOrange),
             Shape::Line({{0.1f, 0.12f}, {0.16f, -0.04f}, {0.28f, -0.04f}, {0.34f, 0.12f}}, 0.015f, kWhite),
             Inked(Shape::Circle({-0.2f, -0.14f}, 0.24f, kOrange)),
             Shape::Line({{-0.44f, -0.14f}, {0.04f, -0.14f}}, 0.02f, kMenuInk),
             Shape::Line({{-0.2f, 0.1f}, {-0.2f, -0.38f}}, 0.02f, kMenuInk),
             Shape::Arc({-0.38f, -0.14f}, 0.16f, 0.02f, -60, 60, kMenuInk),
             Shape::Arc({-0.02f, -0.14f}, 0.16f, 0.02f, 120, 240, kMenuInk)}}));
    // Despite the name the picture is a flying saucer. The see-through beam goes first so the disc
    // covers its upper end, the disc then covers the lower part of the dome, and the pilot goes
    // last to stay visible.
    sprites.Register(
        "GameIcon_PoolGame",
        Of({{Shape::Polygon({{-0.12f, -0.02f}, {0.12f, -0.02f}, {0.3f, -0.46f}, {-0.3f, -0.46f}},
                            kYellow.WithAlpha(0.45f)),
             Inked(Shape::Ellipse({0, 0.14f}, {0.46f, 0.36f}, kSky)),
             Inked(Shape::Ellipse({0, 0.02f}, {0.92f, 0.26f}, kGrey)),
             Shape::Circle({-0.26f, 0.02f}, 0.04f, kYellow), Shape::Circle({0, -0.04f}, 0.04f, kYellow),
             Shape::Circle({0.26f, 0.02f}, 0.04f, kYellow)},
            Figure({0, 0.2f}, 0.1f, kGreen)}));
    // The arc's 0.36 is its outer radius and the 0.18 thickness goes inwards, leaving 0.18 to 0.36
    // on each side. The legs are centred at 0.27 and 0.18 wide, so they span the same range and
    // continue the bend from y 0.06 upwards. Change one and the others must follow.
    sprites.Register(
        "GameIcon_MagnetGame",
        Of({{Shape::Arc({0, 0.06f}, 0.36f, 0.18f, 180, 360, kRed).WithOutline(kMenuInk, kMenuEdge),
             Inked(Shape::Box({-0.27f, 0.22f}, {0.18f, 0.32f}, kRed)),
             Inked(Shape::Box({0.27f, 0.22f}, {0.18f, 0.32f}, kRed)),
             Inked(Shape::Box({-0.27f, 0.4f}, {0.18f, 0.1f}, kGrey)),
             Inked(Shape::Box({0.27f, 0.4f}, {0.18f, 0.1f}, kGrey)),
             Shape::Arc({0, 0.06f}, 0.12f, 0.03f, 200, 340, kYellow),
             Shape::Line({{-0.46f, -0.3f}, {-0.38f, -0.26f}}, 0.03f, kYellow),
             Shape::Line({{0.46f, -0.3f}, {0.38f, -0.26f}}, 0.03f, kYellow)}}));
    // Each figure's centre is about 0.233 from the ring's centre, so with its radius of 0.2 it
    // reaches 0.433 and stays inside the 0.44 circle. The red edge is a part of its own at the
    // end, to lie over them.
    sprites.Register("GameIcon_Sumo",
                     Of({{Inked(Shape::Circle({0, -0.14f}, 0.44f, Color::FromBytes(240, 220, 180)))},
                         Figure({-0.2f, -0.02f}, 0.2f, kRed),
                         Figure({0.2f, -0.02f}, 0.2f, kBlue),
                         {Shape::Ring({0, -0.14f}, 0.44f, 0.04f, kRed)}}));
    // Handle and head carry the same turn of -35 degrees, which keeps them at a right angle, so
    // alter both together.
    sprites.Register("GameIcon_HammerGame",
                     Of({{Inked(Shape::Box({0.06f, -0.1f}, {0.1f, 0.66f}, kBrown, -35)),
                          Inked(Shape::RoundedBox({-0.14f, 0.2f}, {0.5f, 0.26f}, 0.2f, kGrey, -35)),
                          Shape::Line({{0.24f, 0.3f}, {0.34f, 0.38f}}, 0.03f, kYellow),
                          Shape::Line({{0.3f, 0.18f}, {0.44f, 0.2f}}, 0.03f, kYellow)},
                         Figure({0.26f, -0.3f}, 0.14f, kGreen)}));
    sprites.Register("GameIcon_SnowBallGame", Of({{Inked(Shape::Circle({-0.16f, -0.12f}, 0.3f, kWhite)),
                                                   Inked(Shape::Circle({0.26f, 0.16f}, 0.16f, kWhite)),
                                                   Shape::Arc({-0.16f, -0.12f}, 0.22f, 0.03f, 100, 170, kSky),
                                                   Shape::Circle({0.3f, -0.3f}, 0.06f, kWhite),
                                                   Shape::Circle({-0.4f, 0.3f}, 0.04f, kWhite)}}));
}

void VehicleGames(engine::SpriteLibrary& sprites) {
    const Color tank = Color::FromBytes(90, 130, 60);
    // The barrel starts at 0.3 - 0.23 = 0.07, inside the turret, whose right edge is at 0.15, and
    // the turret comes later to hide that end. The tyres have the track's own colour, so against
    // the track it is the grey hubs that show.
    sprites.Register("GameIcon_Tank",
                     Of({{Inked(Shape::RoundedBox({0, -0.2f}, {0.86f, 0.22f}, 0.5f, kMenuInk)),
                          Inked(Shape::RoundedBox({0, -0.06f}, {0.74f, 0.2f}, 0.2f, tank)),
                          Inked(Shape::Box({0.3f, 0.12f}, {0.46f, 0.08f}, tank)),
                          Inked(Shape::Circle({-0.02f, 0.1f}, 0.17f, tank))},
                         Wheel({-0.28f, -0.2f}, 0.07f),
                         Wheel({0, -0.2f}, 0.07f),
                         Wheel({0.28f, -0.2f}, 0.07f)}));
    // The flag is six squares of 0.08 placed 0.08 apart, so they meet without gaps, with the
    // colours swapped in the second row. Its left edge at -0.38 touches the pole. The wheels come
    // last because their upper part overlaps the body.
    sprites.Register(
        "GameIcon_Race",
        Of({{Inked(Shape::Polygon({{-0.44f, -0.16f},
                                   {-0.4f, 0.02f},
                                   {-0.16f, 0.06f},
                                   {-0.04f, 0.2f},
                                   {0.2f, 0.2f},
                                   {0.32f, 0.04f},
                                   {0.44f, 0.0f},
                                   {0.44f, -0.16f}},
                                  kRed)),
             Shape::Polygon({{-0.02f, 0.16f}, {0.16f, 0.16f}, {0.24f, 0.06f}, {-0.1f, 0.06f}}, kSky),
             Shape::Box({-0.34f, 0.34f}, {0.08f, 0.08f}, kMenuInk),
             Shape::Box({-0.26f, 0.34f}, {0.08f, 0.08f}, kWhite),
             Shape::Box({-0.18f, 0.34f}, {0.08f, 0.08f}, kMenuInk),
             Shape::Box({-0.34f, 0.42f}, {0.08f, 0.08f}, kWhite),
             Shape::Box({-0.26f, 0.42f}, {0.08f, 0.08f}, kMenuInk),
             Shape::Box({-0.18f, 0.42f}, {0.08f, 0.08f}, kWhite),
             Shape::Box({-0.39f, 0.28f}, {0.02f, 0.3f}, kMenuInk)},
            Wheel({-0.24f, -0.18f}, 0.1f),
            Wheel({0.26f, -0.18f}, 0.1f)}));
    // The right arrow is the left one with both signs turned round, a half turn about the centre:
    // the tip at (-0.34, -0.3) becomes (0.34, 0.3).
    sprites.Register(
        "GameIcon_Run",
        Of({{Shape::Box({0, 0.42f}, {0.9f, 0.06f}, kGrey), Shape::Box({0, -0.42f}, {0.9f, 0.06f}, kGrey),
             Shape::Line({{-0.34f, 0.24f}, {-0.34f, -0.2f}}, 0.05f, kYellow),
             Shape::Polygon({{-0.42f, -0.16f}, {-0.26f, -0.16f}, {-0.34f, -0.3f}}, kYellow),
             Shape::Line({{0.34f, -0.24f}, {0.34f, 0.2f}}, 0.05f, kYellow),
             Shape::Polygon({{0.26f, 0.16f}, {0.42f, 0.16f}, {0.34f, 0.3f}}, kYellow)},
            Figure({0, 0.0f}, 0.2f, kOrange)}));
    // The blue shell lies on a wider dark ellipse, and the difference, (0.9 - 0.74) / 2 = 0.08 on
    // each side, is the bumper. The shell sits 0.06 higher, so the dark edge is thick below and
    // vanishes at the top.
    sprites.Register("GameIcon_Bumpercar", Of({{Shape::Line({{0, 0.3f}, {0, 0.46f}}, 0.03f, kMenuInk),
                                                Shape::Circle({0, 0.46f}, 0.04f, kYellow),
                                                Inked(Shape::Ellipse({0, -0.12f}, {0.9f, 0.44f}, kMenuInk)),
                                                Inked(Shape::Ellipse({0, -0.06f}, {0.74f, 0.34f}, kBlue))},
                                               Figure({0, 0.12f}, 0.16f, kYellow)}));
    // The mast reaches down to 0.16 - 0.3 = -0.14, below the deck at -0.1, so the hull has to come
    // after it to cover the foot.
    sprites.Register(
        "GameIcon_BoatGame",
        Of({{Inked(Shape::Polygon({{0.0f, 0.44f}, {0.0f, -0.06f}, {0.3f, -0.06f}}, kWhite)),
             Inked(Shape::Polygon({{-0.04f, 0.36f}, {-0.04f, -0.06f}, {-0.26f, -0.06f}}, kYellow)),
             Shape::Box({-0.02f, 0.16f}, {0.03f, 0.6f}, kBrown),
             Inked(Shape::Polygon({{-0.4f, -0.1f}, {0.4f, -0.1f}, {0.26f, -0.3f}, {-0.3f, -0.3f}}, kRed))},
            Waves(-0.36f, kWater)}));
    // Three sticks of dynamite, 0.46 wide together, with a strap of 0.5 that sticks out 0.02 on
    // each side. The fuse ends at (0.16, 0.3), which is also an inner corner of the spark, so the
    // two must move together.
    sprites.Register("GameIcon_DesertGame",
                     Of({{Inked(Shape::RoundedBox({-0.16f, -0.12f}, {0.14f, 0.52f}, 0.3f, kRed)),
                          Inked(Shape::RoundedBox({0.0f, -0.12f}, {0.14f, 0.52f}, 0.3f, kRed)),
                          Inked(Shape::RoundedBox({0.16f, -0.12f}, {0.14f, 0.52f}, 0.3f, kRed)),
                          Shape::Box({0, -0.04f}, {0.5f, 0.06f}, kBrown),
                          Shape::Line({{0.0f, 0.14f}, {0.06f, 0.26f}, {0.16f, 0.3f}}, 0.025f, kMenuInk),
                          Shape::Polygon({{0.2f, 0.44f},
                                          {0.22f, 0.34f},
                                          {0.32f, 0.36f},
                                          {0.24f, 0.28f},
                                          {0.3f, 0.2f},
                                          {0.2f, 0.26f},
                                          {0.14f, 0.2f},
                                          {0.16f, 0.3f},
                                          {0.08f, 0.36f},
                                          {0.18f, 0.34f}},
                                         kYellow)}}));
    // The arms are 60 degrees apart and nearly equal: the slanted ends at (0.36, 0.21) lie about
    // 0.417 from the centre, against 0.42 for the upright ones. The disc comes last to cover the
    // crossing.
    sprites.Register("GameIcon_SnowGame",
                     Of({{Shape::Line({{0, 0.42f}, {0, -0.42f}}, 0.06f, kFlake),
                          Shape::Line({{-0.36f, 0.21f}, {0.36f, -0.21f}}, 0.06f, kFlake),
                          Shape::Line({{-0.36f, -0.21f}, {0.36f, 0.21f}}, 0.06f, kFlake),
                          Shape::Line({{-0.1f, 0.34f}, {0, 0.26f}, {0.1f, 0.34f}}, 0.04f, kFlake),
                          Shape::Line({{-0.1f, -0.34f}, {0, -0.26f}, {0.1f, -0.34f}}, 0.04f, kFlake),
                          Inked(Shape::Circle({0, 0}, 0.1f, kSky))}}));
}

void ShootingGames(engine::SpriteLibrary& sprites) {
    sprites.Register(
        "GameIcon_SeaBattle",
        Of({{Inked(Shape::Polygon({{-0.44f, -0.02f}, {0.44f, -0.02f}, {0.3f, -0.24f}, {-0.36f, -0.24f}},
                                  kGrey)),
             Inked(Shape::Box({-0.06f, 0.1f}, {0.3f, 0.2f}, kGrey)),
             Inked(Shape::Box({0.2f, 0.08f}, {0.3f, 0.05f}, kMenuInk)),
             Shape::Circle({0.38f, 0.3f}, 0.08f, kWhite), Shape::Circle({0.3f, 0.36f}, 0.06f, kWhite)},
            Waves(-0.32f, kWater)}));
    // Flame and fins go before the hull. The fins' inner edge at 0.14 lies within the hull's half
    // width of 0.15, so the hull covers the seam.
    sprites.Register(
        "GameIcon_RocketGame",
        Of({{Shape::Polygon({{-0.1f, -0.24f}, {0.1f, -0.24f}, {0, -0.48f}}, kOrange),
             Inked(Shape::Polygon({{-0.14f, -0.24f}, {-0.3f, -0.3f}, {-0.14f, 0.0f}}, kRed)),
             Inked(Shape::Polygon({{0.14f, -0.24f}, {0.3f, -0.3f}, {0.14f, 0.0f}}, kRed)),
             Inked(Shape::Polygon(
                 {{0, 0.46f}, {0.15f, 0.2f}, {0.15f, -0.24f}, {-0.15f, -0.24f}, {-0.15f, 0.2f}}, kWhite)),
             Inked(Shape::Circle({0, 0.1f}, 0.07f, kSky))}}));
    // The wings begin 0.06 from the middle line, inside the body, whose half width is 0.08, so the
    // body covers their roots. Its rounded nose ends at 0.36 + 0.08 = 0.44, where the propeller
    // stands.
    sprites.Register(
        "GameIcon_PlaneGame",
        Of({{Inked(Shape::Polygon({{-0.06f, 0.06f}, {0.06f, 0.06f}, {0.04f, 0.4f}, {-0.04f, 0.4f}}, kRed)),
             Inked(
                 Shape::Polygon({{-0.06f, -0.06f}, {0.06f, -0.06f}, {0.04f, -0.4f}, {-0.04f, -0.4f}}, kRed)),
             Inked(Shape::Capsule({-0.4f, 0}, {0.36f, 0}, 0.16f, kYellow)),
             Inked(Shape::Polygon({{-0.42f, 0}, {-0.36f, 0.16f}, {-0.3f, 0.0f}}, kRed)),
             Shape::Box({0.44f, 0}, {0.03f, 0.26f}, kMenuInk)}}));
    // The crown's top dips from 0.3 at the corners to 0.24 in the middle for the crease of the
    // hat. The badge lists outer and inner star corners in turn, mirrored about x 0, so edit them
    // in pairs.
    sprites.Register("GameIcon_WestGame", Of({{Inked(Shape::Ellipse({0, -0.06f}, {0.9f, 0.18f}, kBrown)),
                                               Inked(Shape::Polygon({{-0.26f, -0.04f},
                                                                     {0.26f, -0.04f},
                                                                     {0.2f, 0.3f},
                                                                     {0.06f, 0.24f},
                                                                     {-0.06f, 0.24f},
                                                                     {-0.2f, 0.3f}},
                                                                    kBrown)),
                                               Shape::Box({0, 0.0f}, {0.52f, 0.05f}, kMenuInk),
                                               Inked(Shape::Polygon({{0, -0.18f},
                                                                     {0.05f, -0.28f},
                                                                     {0.15f, -0.3f},
                                                                     {0.07f, -0.36f},
                                                                     {0.1f, -0.46f},
                                                                     {0, -0.4f},
                                                                     {-0.1f, -0.46f},
                                                                     {-0.07f, -0.36f},
                                                                     {-0.15f, -0.3f},
                                                                     {-0.05f, -0.28f}},
                                                                    kYellow))}}));
    // The spark is two circles on one centre, and the orange one, half as wide, must follow the
    // yellow.
    sprites.Register("GameIcon_BomberGame",
                     Of({{Inked(Shape::Circle({-0.06f, -0.1f}, 0.32f, kMenuInk)),
                          Shape::Circle({-0.16f, 0.0f}, 0.07f, kGrey),
                          Inked(Shape::Box({0.14f, 0.2f}, {0.14f, 0.1f}, kGrey, 40)),
                          Shape::Line({{0.18f, 0.26f}, {0.26f, 0.36f}, {0.34f, 0.34f}}, 0.025f, kBrown),
                          Shape::Circle({0.36f, 0.36f}, 0.07f, kYellow),
                          Shape::Circle({0.36f, 0.36f}, 0.035f, kOrange)}}));
    const Color zombie = Color::FromBytes(130, 200, 110);
    sprites.Register("GameIcon_ZombieGame",
                     Of({{Inked(Shape::RoundedBox({0, 0.0f}, {0.66f, 0.76f}, 0.4f, zombie)),
                          Inked(Shape::Circle({-0.14f, 0.1f}, 0.1f, kWhite)),
                          Inked(Shape::Circle({0.16f, 0.08f}, 0.07f, kWhite)), Dot({-0.12f, 0.08f}, 0.04f),
                          Dot({0.16f, 0.07f}, 0.03f),
                          Shape::Line({{-0.18f, -0.18f}, {-0.06f, -0.14f}, {0.04f, -0.2f}, {0.16f, -0.15f}},
                                      0.03f, kMenuInk),
                          Shape::Line({{0.2f, 0.3f}, {0.26f, 0.2f}}, 0.02f, kMenuInk)}}));
    // The splash is made of overlapping circles without Inked, so they melt into one blot; an
    // outline on each would show inside it. The brush tip repeats the same purple.
    sprites.Register(
        "GameIcon_PaintGame",
        Of({{Shape::Circle({-0.14f, -0.12f}, 0.26f, kPurple), Shape::Circle({0.1f, -0.28f}, 0.1f, kPurple),
             Shape::Circle({-0.4f, 0.06f}, 0.07f, kPurple), Shape::Circle({0.14f, 0.02f}, 0.06f, kPurple),
             Inked(Shape::Box({0.22f, 0.24f}, {0.08f, 0.42f}, kBrown, -40)),
             Inked(Shape::Box({0.06f, 0.06f}, {0.14f, 0.16f}, kGrey, -40)),
             Inked(Shape::Polygon({{-0.04f, -0.04f}, {0.08f, -0.12f}, {-0.02f, -0.2f}}, kPurple))}}));
    // The face strip is as wide as the head, 0.64 against a radius of 0.32, which leaves mask
    // above and below it. The throwing star has its own thin outline of 0.015 instead of going
    // through Inked.
    sprites.Register("GameIcon_Ninja",
                     Of({{Inked(Shape::Circle({-0.1f, 0.02f}, 0.32f, kMenuInk)),
                          Shape::Box({-0.1f, 0.06f}, {0.64f, 0.14f}, Color::FromBytes(240, 220, 190)),
                          Dot({-0.2f, 0.06f}, 0.035f), Dot({0.0f, 0.06f}, 0.035f),
                          Shape::Polygon({{0.2f, 0.14f}, {0.44f, 0.24f}, {0.4f, 0.12f}}, kRed),
                          Shape::Polygon({{0.3f, -0.32f},
                                          {0.34f, -0.22f},
                                          {0.44f, -0.2f},
                                          {0.36f, -0.14f},
                                          {0.38f, -0.04f},
                                          {0.3f, -0.1f},
                                          {0.22f, -0.04f},
                                          {0.24f, -0.14f},
                                          {0.16f, -0.2f},
                                          {0.26f, -0.22f}},
                                         kGrey)
                              .WithOutline(kMenuInk, 0.015f)}}));
}

void ArcadeGames(engine::SpriteLibrary& sprites) {
    sprites.Register("GameIcon_ChikkenGame",
                     Of({{Inked(Shape::Circle({0, -0.08f}, 0.34f, kYellow)),
                          Inked(Shape::Circle({0.04f, 0.26f}, 0.18f, kYellow)),
                          Shape::Polygon({{0.2f, 0.28f}, {0.34f, 0.22f}, {0.2f, 0.18f}}, kOrange),
                          Dot({0.1f, 0.3f}, 0.035f),
                          Shape::Ellipse({-0.16f, -0.06f}, {0.22f, 0.14f}, kOrange.WithAlpha(0.6f)),
                          Shape::Line({{-0.08f, -0.42f}, {-0.08f, -0.48f}}, 0.03f, kOrange),
                          Shape::Line({{0.08f, -0.42f}, {0.08f, -0.48f}}, 0.03f, kOrange)}}));
    // The columns run from 0.09 down to -0.29, the top of the base, so their height and centre
    // have to change together to keep them standing on it. The coin comes last to overlap the
    // right column and the base.
    sprites.Register("GameIcon_BankGame",
                     Of({{Inked(Shape::Polygon({{-0.42f, 0.14f}, {0, 0.42f}, {0.42f, 0.14f}}, kGrey)),
                          Inked(Shape::Box({0, -0.34f}, {0.84f, 0.1f}, kGrey)),
                          Shape::Box({-0.28f, -0.1f}, {0.08f, 0.38f}, kWhite),
                          Shape::Box({-0.09f, -0.1f}, {0.08f, 0.38f}, kWhite),
                          Shape::Box({0.09f, -0.1f}, {0.08f, 0.38f}, kWhite),
                          Shape::Box({0.28f, -0.1f}, {0.08f, 0.38f}, kWhite),
                          Inked(Shape::Circle({0.3f, -0.3f}, 0.14f, kYellow)),
                          Shape::Box({0.3f, -0.3f}, {0.04f, 0.14f}, kOrange)}}));
    // The last box has a fill of alpha 0, so it adds just a frame. A solid fill there would paint
    // over the crossed planks.
    sprites.Register(
        "GameIcon_BoxGame",
        Of({{Inked(Shape::Box({0, 0}, {0.7f, 0.7f}, Color::FromBytes(205, 150, 80))),
             Shape::Line({{-0.32f, -0.32f}, {0.32f, 0.32f}}, 0.08f, kBrown),
             Shape::Line({{-0.32f, 0.32f}, {0.32f, -0.32f}}, 0.08f, kBrown),
             Shape::Box({0, 0}, {0.7f, 0.7f}, kBrown.WithAlpha(0.0f)).WithOutline(kBrown, 0.06f)}}));
    const Color dino = Color::FromBytes(90, 190, 90);
    sprites.Register(
        "GameIcon_DinoGame",
        Of({{Inked(Shape::Polygon({{-0.1f, -0.06f}, {-0.46f, 0.02f}, {-0.1f, 0.12f}}, dino)),
             Inked(Shape::Ellipse({0.02f, -0.06f}, {0.46f, 0.36f}, dino)),
             Inked(Shape::Capsule({0.14f, 0.02f}, {0.26f, 0.3f}, 0.14f, dino)),
             Inked(Shape::Ellipse({0.3f, 0.32f}, {0.26f, 0.16f}, dino)), Dot({0.32f, 0.36f}, 0.025f),
             Shape::Polygon({{-0.12f, 0.1f}, {-0.06f, 0.22f}, {0.0f, 0.11f}}, kYellow),
             Shape::Polygon({{0.0f, 0.12f}, {0.06f, 0.24f}, {0.12f, 0.11f}}, kYellow),
             Inked(Shape::Box({-0.06f, -0.3f}, {0.08f, 0.16f}, dino)),
             Inked(Shape::Box({0.1f, -0.3f}, {0.08f, 0.16f}, dino))}}));
    sprites.Register("GameIcon_CandyGame",
                     Of({{Inked(Shape::Polygon({{-0.2f, 0}, {-0.46f, 0.18f}, {-0.46f, -0.18f}}, kRed)),
                          Inked(Shape::Polygon({{0.2f, 0}, {0.46f, 0.18f}, {0.46f, -0.18f}}, kRed)),
                          Inked(Shape::Circle({0, 0}, 0.24f, Color::FromBytes(255, 120, 200))),
                          Shape::Arc({0, 0}, 0.16f, 0.05f, 30, 200, kWhite)}}));
    // The head is an arc as thick as its radius, 0.3, which fills the half disc above y 0.06. The
    // plain white box spans 0 to 0.08 and hides the seam between head and body; at 0.56 wide it
    // stops 0.02 short of each side, so the side edges stay.
    sprites.Register("GameIcon_Ghost", Of({{Inked(Shape::Polygon({{-0.3f, 0.06f},
                                                                  {-0.3f, -0.4f},
                                                                  {-0.18f, -0.3f},
                                                                  {-0.06f, -0.4f},
                                                                  {0.06f, -0.3f},
                                                                  {0.18f, -0.4f},
                                                                  {0.3f, -0.3f},
                                                                  {0.3f, 0.06f}},
                                                                 kWhite)),
                                            Inked(Shape::Arc({0, 0.06f}, 0.3f, 0.3f, 0, 180, kWhite)),
                                            Shape::Box({0, 0.04f}, {0.56f, 0.08f}, kWhite),
                                            Shape::Ellipse({-0.1f, 0.1f}, {0.1f, 0.16f}, kMenuInk),
                                            Shape::Ellipse({0.1f, 0.1f}, {0.1f, 0.16f}, kMenuInk)}}));
    // From red to blue to green each bar starts 0.1 further right and lies 0.22 lower, so the tips
    // are at 0.3, 0.4 and 0.5. The yellow bar on top breaks the pattern: it is 0.16 high instead
    // of 0.2 and starts level with the red.
    sprites.Register(
        "GameIcon_ColorDash",
        Of({{Inked(Shape::Polygon({{-0.44f, 0.3f}, {0.2f, 0.3f}, {0.3f, 0.2f}, {0.2f, 0.1f}, {-0.44f, 0.1f}},
                                  kRed)),
             Inked(Shape::Polygon(
                 {{-0.34f, 0.08f}, {0.3f, 0.08f}, {0.4f, -0.02f}, {0.3f, -0.12f}, {-0.34f, -0.12f}}, kBlue)),
             Inked(Shape::Polygon(
                 {{-0.24f, -0.14f}, {0.4f, -0.14f}, {0.5f, -0.24f}, {0.4f, -0.34f}, {-0.24f, -0.34f}},
                 kGreen)),
             Inked(Shape::Polygon(
                 {{-0.44f, 0.48f}, {0.1f, 0.48f}, {0.18f, 0.4f}, {0.1f, 0.32f}, {-0.44f, 0.32f}},
                 kYellow))}}));
    // An arc as thick as its radius is a filled wedge, here the dish from 200 to 340 degrees, with
    // its point at the centre. The pale ellipse has the same centre, so it must come after the
    // wedge to hide the point.
    sprites.Register(
        "GameIcon_PieGame",
        Of({{Inked(Shape::Arc({0, -0.1f}, 0.4f, 0.4f, 200, 340, Color::FromBytes(230, 170, 90))),
             Inked(Shape::Ellipse({0, -0.1f}, {0.76f, 0.3f}, Color::FromBytes(250, 240, 230))),
             Shape::Circle({-0.16f, -0.04f}, 0.06f, kRed), Shape::Circle({0.12f, -0.08f}, 0.06f, kRed),
             Shape::Circle({0.0f, -0.02f}, 0.06f, kRed),
             Shape::Line({{0.34f, 0.24f}, {0.44f, 0.34f}}, 0.03f, kWhite),
             Shape::Line({{0.22f, 0.32f}, {0.26f, 0.44f}}, 0.03f, kWhite)}}));
    sprites.Register("GameIcon_BlockGame", Of({{Inked(Shape::Box({-0.2f, -0.28f}, {0.36f, 0.3f}, kBlue)),
                                                Inked(Shape::Box({0.2f, -0.28f}, {0.36f, 0.3f}, kRed)),
                                                Inked(Shape::Box({0, 0.04f}, {0.36f, 0.3f}, kYellow)),
                                                Inked(Shape::Box({0.14f, 0.34f}, {0.2f, 0.2f}, kGreen))}}));
    // The figure has to sit between the dark cell and the bars, so the bars form a third part
    // after Figure. They are as tall as the cell's opening, 0.64, and stand 0.14 apart.
    sprites.Register(
        "GameIcon_PrisonGame",
        Of({{Inked(Shape::Box({0, 0}, {0.8f, 0.8f}, Color::FromBytes(120, 110, 140))),
             Shape::Box({0, 0}, {0.64f, 0.64f}, Color::FromBytes(60, 50, 80))},
            Figure({0, -0.06f}, 0.18f, kOrange),
            {Shape::Box({-0.21f, 0}, {0.05f, 0.64f}, kGrey), Shape::Box({-0.07f, 0}, {0.05f, 0.64f}, kGrey),
             Shape::Box({0.07f, 0}, {0.05f, 0.64f}, kGrey), Shape::Box({0.21f, 0}, {0.05f, 0.64f}, kGrey)}}));
    // The crown's bent tip comes from the corner at (0.26, 0.46), which leans out past the right
    // end of its base at 0.22. The green band goes last, across the foot of the crown.
    sprites.Register(
        "GameIcon_WitchGame",
        Of({{Inked(Shape::Box({0.02f, -0.32f}, {0.84f, 0.05f}, kBrown, 12)),
             Inked(Shape::Polygon({{-0.46f, -0.36f}, {-0.3f, -0.2f}, {-0.28f, -0.34f}, {-0.4f, -0.46f}},
                                  kYellow)),
             Inked(Shape::Ellipse({0, 0.0f}, {0.7f, 0.14f}, kPurple)),
             Inked(Shape::Polygon(
                 {{-0.22f, 0.02f}, {0.22f, 0.02f}, {0.1f, 0.34f}, {0.26f, 0.46f}, {-0.04f, 0.38f}}, kPurple)),
             Shape::Box({0, 0.06f}, {0.42f, 0.06f}, kGreen)}}));
}

void SkillGames(engine::SpriteLibrary& sprites) {
    // The note's flag starts at y 0.11, the top of its stem (-0.1 + 0.21), so a longer stem needs
    // the flag moved as well.
    sprites.Register(
        "GameIcon_RythmGame",
        Of({{Shape::Polygon({{-0.4f, 0.1f}, {-0.2f, 0.3f}, {-0.2f, -0.1f}}, kRed)
                 .WithOutline(kMenuInk, kMenuEdge),
             Shape::Polygon({{0.4f, 0.1f}, {0.2f, 0.3f}, {0.2f, -0.1f}}, kBlue)
                 .WithOutline(kMenuInk, kMenuEdge),
             Inked(Shape::Ellipse({-0.08f, -0.3f}, {0.2f, 0.14f}, kYellow, -20)),
             Shape::Box({0.0f, -0.1f}, {0.04f, 0.42f}, kMenuInk),
             Shape::Polygon({{0.0f, 0.11f}, {0.14f, 0.02f}, {0.14f, -0.04f}, {0.0f, 0.04f}}, kMenuInk)}}));
    // Rod and line share the point (0.2, 0.44), so both must change together. The hook is the
    // lower half of a small circle, 180 to 360 degrees, and comes last to lie over the fish.
    sprites.Register(
        "GameIcon_FishingGame",
        Of({{Shape::Line({{-0.44f, -0.46f}, {0.2f, 0.44f}}, 0.04f, kBrown),
             Shape::Line({{0.2f, 0.44f}, {0.26f, -0.02f}}, 0.012f, kMenuInk),
             Inked(Shape::Ellipse({0.1f, -0.22f}, {0.5f, 0.26f}, kOrange)),
             Inked(Shape::Polygon({{-0.14f, -0.22f}, {-0.3f, -0.08f}, {-0.3f, -0.36f}}, kOrange)),
             Dot({0.24f, -0.18f}, 0.03f), Shape::Arc({0.26f, -0.06f}, 0.05f, 0.015f, 180, 360, kMenuInk)}}));
    // The handle starts at 0.3 - 0.17 = 0.13, inside the pan that reaches 0.18, so the pan comes
    // second to cover that end.
    sprites.Register("GameIcon_KitchenGame",
                     Of({{Inked(Shape::Box({0.3f, -0.16f}, {0.34f, 0.06f}, kBrown)),
                          Inked(Shape::Ellipse({-0.1f, -0.14f}, {0.56f, 0.26f}, kMenuInk)),
                          Inked(Shape::Ellipse({-0.1f, -0.1f}, {0.24f, 0.14f}, kYellow)),
                          Inked(Shape::Box({-0.04f, 0.2f}, {0.3f, 0.16f}, kWhite)),
                          Inked(Shape::Circle({-0.14f, 0.32f}, 0.1f, kWhite)),
                          Inked(Shape::Circle({0.06f, 0.34f}, 0.11f, kWhite))}}));
    // Wall, door and trunk all reach down to -0.4, for example -0.28 - 0.12 for the door, so house
    // and tree stand on one ground line. The tree's crown follows the trunk and hides its top.
    sprites.Register("GameIcon_VillageGame",
                     Of({{Inked(Shape::Box({-0.1f, -0.2f}, {0.5f, 0.4f}, Color::FromBytes(240, 220, 180))),
                          Inked(Shape::Polygon({{-0.42f, 0.0f}, {-0.1f, 0.3f}, {0.22f, 0.0f}}, kRed)),
                          Inked(Shape::Box({-0.1f, -0.28f}, {0.12f, 0.24f}, kBrown)),
                          Inked(Shape::Box({0.34f, -0.26f}, {0.06f, 0.28f}, kBrown)),
                          Inked(Shape::Circle({0.34f, 0.0f}, 0.14f, kGreen))}}));
    // The skin is as wide as the drum's side, 0.6, and centred near its top edge at 0.01, which
    // makes the flat box look round. The sticks end on the skin, so they come after it.
    sprites.Register("GameIcon_MusicGame",
                     Of({{Inked(Shape::Box({0, -0.14f}, {0.6f, 0.3f}, kRed)),
                          Inked(Shape::Ellipse({0, 0.0f}, {0.6f, 0.16f}, kWhite)),
                          Shape::Line({{-0.4f, 0.42f}, {-0.08f, 0.04f}}, 0.04f, kBrown),
                          Shape::Line({{0.4f, 0.42f}, {0.08f, 0.04f}}, 0.04f, kBrown),
                          Shape::Line({{-0.3f, -0.14f}, {-0.1f, -0.28f}, {0.1f, -0.14f}, {0.3f, -0.28f}},
                                      0.02f, kYellow)}}));
    // The wheels are centred on the car's lower edge, -0.1 - 0.1 = -0.2, so half of each shows
    // below it.
    sprites.Register("GameIcon_FunGame",
                     Of({{Inked(Shape::RoundedBox({0, -0.1f}, {0.8f, 0.2f}, 0.4f, kGreen)),
                          Inked(Shape::Box({0.32f, -0.02f}, {0.06f, 0.16f}, kMenuInk))},
                         Figure({-0.04f, 0.1f}, 0.15f, kRed),
                         Wheel({-0.26f, -0.2f}, 0.09f),
                         Wheel({0.26f, -0.2f}, 0.09f)}));
}

}  // namespace

// Each name is registered once across the five groups, 40 in all, so the groups do not depend on
// their order. A new icon needs a name of its own. The exact spelling is the key, as in
// GameIcon_ChikkenGame.
void RegisterGameIcons(engine::SpriteLibrary& sprites) {
    ArenaGames(sprites);
    VehicleGames(sprites);
    ShootingGames(sprites);
    ArcadeGames(sprites);
    SkillGames(sprites);
}

}  // namespace shell
