/*
 * Draws the round's pictures from simple shapes and registers each under a name. Parts in white
 * are meant to take the renderer's colour, so one drawing serves all four seats, while parts
 * marked Untinted keep their own. Within a drawing the order of shapes matters, as later ones lie
 * over earlier ones. Scene code finds the pictures by name, so a renamed drawing must be renamed
 * there too.
 */
#include "minigames/arena/knights/KnightsSprites.h"

#include <cmath>

#include "engine/render/SpriteLibrary.h"
#include "minigames/common/PooledBurst.h"

namespace minigames {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

// The dark outline shared by figures, balloons and pennants, which holds them together in one
// style.
const Color kInk = Color::FromBytes(40, 30, 50);
const Color kSteel = Color::FromBytes(196, 204, 214);
const Color kSteelDark = Color::FromBytes(120, 128, 140);
// Used for both the lance and the fence.
const Color kWood = Color::FromBytes(150, 98, 52);

}  // namespace

void RegisterKnightsSprites(engine::SpriteLibrary& sprites) {
    // A knight from above, facing +y: the lance ahead, the shield on the left arm, the plume behind.
    // The body, shield and plume take the seat's colour; steel and wood keep theirs.
    sprites.Register(
        "Knight",
        Drawing{
            {Shape::Ellipse({0.0f, -0.02f}, {0.86f, 0.66f}, Color::White()).WithOutline(kInk, 0.05f),
             Shape::Capsule({0.24f, 0.05f}, {0.24f, 0.95f}, 0.09f, kWood).Untinted(),
             Shape::Polygon({{0.19f, 0.95f}, {0.29f, 0.95f}, {0.24f, 1.2f}}, kSteel).Untinted(),
             Shape::Circle({0.24f, 0.12f}, 0.11f, kSteelDark).Untinted(),
             Shape::RoundedBox({-0.4f, 0.08f}, {0.2f, 0.46f}, 0.4f, Color::White()).WithOutline(kInk, 0.04f),
             Shape::Box({-0.4f, 0.08f}, {0.05f, 0.34f}, Color::FromBytes(255, 230, 120)).Untinted(),
             Shape::Ellipse({0.0f, -0.3f}, {0.16f, 0.34f}, Color::White()).WithOutline(kInk, 0.03f),
             Shape::Circle({0.0f, 0.02f}, 0.21f, kSteel).WithOutline(kInk, 0.04f).Untinted(),
             Shape::Box({0.0f, 0.1f}, {0.22f, 0.04f}, kInk).Untinted()},
            {1.0f, 1.0f}});
    // A balloon: tinted skin, a shine, the knot and a bit of string.
    sprites.Register(
        "Balloon",
        Drawing{{Shape::Line({{0.0f, -0.34f}, {0.05f, -0.45f}, {-0.03f, -0.55f}}, 0.025f, kInk).Untinted(),
                 Shape::Polygon({{-0.05f, -0.36f}, {0.05f, -0.36f}, {0.0f, -0.29f}}, Color::White()),
                 Shape::Ellipse({0.0f, 0.0f}, {0.52f, 0.62f}, Color::White()).WithOutline(kInk, 0.035f),
                 Shape::Ellipse({-0.1f, 0.12f}, {0.1f, 0.18f}, Color::White().WithAlpha(0.55f), 25.0f)
                     .Untinted()},
                {0.6f, 0.7f}});
    // Runs from the outer colour to the inner one. The first fills the base ellipse and the other
    // five become the rings inside it.
    const Color rainbow[] = {Color::FromBytes(235, 60, 60),  Color::FromBytes(255, 160, 30),
                             Color::FromBytes(250, 225, 40), Color::FromBytes(70, 200, 90),
                             Color::FromBytes(50, 140, 240), Color::FromBytes(150, 80, 220)};
    // The string is the same as the plain balloon's, but the skin is a little larger, 0.56 by 0.66
    // against 0.52 by 0.62. It is untinted, so a renderer colour leaves the rainbow as it is.
    std::vector<Shape> stripes = {
        Shape::Line({{0.0f, -0.34f}, {0.05f, -0.45f}, {-0.03f, -0.55f}}, 0.025f, kInk).Untinted(),
        Shape::Ellipse({0.0f, 0.0f}, {0.56f, 0.66f}, rainbow[0]).WithOutline(kInk, 0.035f).Untinted()};
    // Stacks ever smaller ellipses, largest first, so that a band of each earlier colour stays
    // visible around the next. The bound of 6 is the number of colours.
    for (int i = 1; i < 6; ++i) {
        // Goes from 0.84 for the second colour down to 0.2 for the last, which is then 0.112 by
        // 0.132. A seventh band would leave 0.04 and an eighth would turn negative, so more
        // colours need a smaller step.
        const float shrink = 1.0f - 0.16f * static_cast<float>(i);
        stripes.push_back(
            Shape::Ellipse({0.0f, 0.0f}, {0.56f * shrink, 0.66f * shrink}, rainbow[i]).Untinted());
    }
    // Added after the bands, or they would cover the shine.
    stripes.push_back(
        Shape::Ellipse({-0.1f, 0.14f}, {0.1f, 0.18f}, Color::White().WithAlpha(0.6f), 25.0f).Untinted());
    sprites.Register("BalloonRainbow", Drawing{stripes, {0.6f, 0.7f}});
    sprites.Register("SmokePuff", PuffDrawing());
    // The three stars sit about 0.3 from the middle, close to the ring's 0.32 and roughly a third
    // of a turn apart, with slightly different sizes.
    sprites.Register(
        "DizzyStars",
        Drawing{{Shape::Ring({0.0f, 0.0f}, 0.32f, 0.03f, Color::FromBytes(255, 230, 90, 160)).Untinted(),
                 Shape::Star({0.3f, 0.0f}, 0.12f, 0.05f, Color::FromBytes(255, 220, 60)).Untinted(),
                 Shape::Star({-0.18f, 0.22f}, 0.1f, 0.04f, Color::FromBytes(255, 240, 120)).Untinted(),
                 Shape::Star({-0.15f, -0.24f}, 0.09f, 0.035f, Color::FromBytes(255, 200, 40)).Untinted()}});
    // The jousting ground: sand, the tilt barrier's marks and a fence all round.
    const Color sand = Color::FromBytes(232, 204, 150);
    const Color sandDark = Color::FromBytes(214, 182, 124);
    // From the outside in: a green border, the sand 15.8 by 8.4, then the ring and the centre
    // line, which is as long as the sand is high.
    std::vector<Shape> ground = {
        Shape::RoundedBox({0, 0}, {16.6f, 9.2f}, 0.06f, Color::FromBytes(110, 170, 80)).Untinted(),
        Shape::RoundedBox({0, 0}, {15.8f, 8.4f}, 0.05f, sand).Untinted(),
        Shape::Ring({0, 0}, 1.6f, 0.12f, sandDark).Untinted(),
        Shape::Box({0, 0}, {0.12f, 8.4f}, sandDark).Untinted()};
    // Nine posts along the top and nine along the bottom, from x -7.6 to 7.6 in steps of 1.9.
    for (int i = 0; i < 9; ++i) {
        const float x = -7.6f + 1.9f * static_cast<float>(i);
        ground.push_back(Shape::Circle({x, 4.3f}, 0.16f, kWood).Untinted());
        ground.push_back(Shape::Circle({x, -4.3f}, 0.16f, kWood).Untinted());
    }
    // The four rails meet at the corners (7.9, 4.3) and their mirror images, and run over the
    // posts. Moving them calls for a matching change to the half sizes in KnightsScene.cpp, which
    // place the walls.
    ground.push_back(Shape::Line({{-7.9f, 4.3f}, {7.9f, 4.3f}}, 0.08f, kWood).Untinted());
    ground.push_back(Shape::Line({{-7.9f, -4.3f}, {7.9f, -4.3f}}, 0.08f, kWood).Untinted());
    ground.push_back(Shape::Line({{-7.9f, -4.3f}, {-7.9f, 4.3f}}, 0.08f, kWood).Untinted());
    ground.push_back(Shape::Line({{7.9f, -4.3f}, {7.9f, 4.3f}}, 0.08f, kWood).Untinted());
    // The size equals that of the green border, the largest shape in the list.
    sprites.Register("KnightsArena", Drawing{ground, {16.6f, 9.2f}});
    // Pennants along the stands.
    sprites.Register("Pennant",
                     Drawing{{Shape::Polygon({{-0.2f, 0.2f}, {0.2f, 0.2f}, {0.0f, -0.25f}}, Color::White())
                                  .WithOutline(kInk, 0.02f)}});
}

}  // namespace minigames
