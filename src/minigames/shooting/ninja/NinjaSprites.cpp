/*
 * Registers the drawings of the fighters, props and two backdrops as lists of simple shapes, with
 * later shapes lying over earlier ones. The names are the link to the rest of the game:
 * BuildNinjaArena, for one, asks for NinjaDojo or NinjaDeck by string, so a rename has to be made
 * in both places. Shapes marked Untinted keep their own colour, while the others take the
 * renderer's tint.
 */
#include "minigames/shooting/ninja/NinjaSprites.h"

#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace minigames {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

// Shared by outlines, belt and eyes, so a change here shows on fighters and props alike.
const Color kInk = Color::FromBytes(30, 24, 40);

void RegisterFighter(engine::SpriteLibrary& sprites) {
    // Drawn in unit boxes: each part's renderer scales its drawing to the part's size. The seat's
    // colour tints the suit; the belt, mask and eyes keep theirs.
    sprites.Register(
        "NinjaTorso",
        Drawing{{Shape::RoundedBox({0, 0}, {1.0f, 1.0f}, 0.35f, Color::White()).WithOutline(kInk, 0.08f),
                 Shape::Box({0.0f, -0.12f}, {1.0f, 0.14f}, kInk).Untinted(),
                 Shape::Polygon({{-0.2f, 0.5f}, {0.2f, 0.5f}, {0.0f, 0.2f}}, Color::FromBytes(240, 220, 200))
                     .Untinted()},
                {1.0f, 1.0f}});
    // The last polygon is the mask's knot. It takes the suit's tint and reaches x 0.8, past the
    // 0.5 edge of the unit box, so it sticks out beyond the head's nominal size.
    sprites.Register(
        "NinjaHead",
        Drawing{{Shape::Circle({0, 0}, 0.5f, Color::White()).WithOutline(kInk, 0.08f),
                 Shape::Box({0.0f, 0.06f}, {0.9f, 0.24f}, Color::FromBytes(240, 220, 200)).Untinted(),
                 Shape::Ellipse({-0.16f, 0.06f}, {0.12f, 0.14f}, kInk).Untinted(),
                 Shape::Ellipse({0.16f, 0.06f}, {0.12f, 0.14f}, kInk).Untinted(),
                 Shape::Polygon({{0.42f, 0.2f}, {0.8f, 0.34f}, {0.46f, 0.02f}}, Color::White())
                     .WithOutline(kInk, 0.04f)},
                {1.0f, 1.0f}});
    // The dark band lies between y -0.42 and -0.30, so the drawing has a lower end and a limb
    // turned upside down would show it at the wrong joint.
    sprites.Register(
        "NinjaLimb",
        Drawing{{Shape::RoundedBox({0, 0}, {1.0f, 1.0f}, 0.5f, Color::White()).WithOutline(kInk, 0.12f),
                 Shape::Box({0.0f, -0.36f}, {1.0f, 0.12f}, kInk).Untinted()},
                {1.0f, 1.0f}});
    // Drawn at 0.2 by 0.8 rather than in a unit box. The grip is at the top and the blade points
    // down; a translucent glow lies under a white core, and nothing is tinted, so blades look
    // alike for every seat.
    sprites.Register(
        "NinjaSaber",
        Drawing{{Shape::Box({0.0f, 0.36f}, {0.16f, 0.12f}, Color::FromBytes(120, 120, 130)).Untinted(),
                 Shape::Capsule({0.0f, 0.3f}, {0.0f, -0.34f}, 0.14f, Color::FromBytes(120, 240, 255, 200))
                     .Untinted(),
                 Shape::Capsule({0.0f, 0.3f}, {0.0f, -0.32f}, 0.06f, Color::White()).Untinted()},
                {0.2f, 0.8f}});
    // Given in its own small measure, 0.16 from centre to tip, with no size passed to the drawing.
    sprites.Register("NinjaShuriken",
                     Drawing{{Shape::Star({0, 0}, 0.16f, 0.06f, Color::FromBytes(200, 206, 216))
                                  .WithOutline(kInk, 0.02f)
                                  .Untinted(),
                              Shape::Circle({0, 0}, 0.03f, kInk).Untinted()}});
    // Plain white and open to tint, so whoever shows it can choose its colour.
    sprites.Register("NinjaPuff", Drawing{{Shape::Circle({0, 0}, 0.5f, Color::White())}});
}

void RegisterProps(engine::SpriteLibrary& sprites) {
    sprites.Register(
        "NinjaHealth",
        Drawing{{Shape::Circle({0, 0}, 0.34f, Color::White()).WithOutline(kInk, 0.04f).Untinted(),
                 Shape::Box({0, 0}, {0.36f, 0.11f}, Color::FromBytes(220, 40, 50)).Untinted(),
                 Shape::Box({0, 0}, {0.11f, 0.36f}, Color::FromBytes(220, 40, 50)).Untinted()}});
    // The disc has the same 0.34 radius as the health pack's, so the two pickups match in size and
    // differ only in colour and emblem.
    sprites.Register(
        "NinjaShurikenPack",
        Drawing{
            {Shape::Circle({0, 0}, 0.34f, Color::FromBytes(60, 60, 80)).WithOutline(kInk, 0.04f).Untinted(),
             Shape::Star({0, 0}, 0.26f, 0.1f, Color::FromBytes(210, 216, 226)).Untinted()}});
    // The dome sits right of centre, which makes the ship seem to face right, into the arena from
    // its starting points on the left.
    sprites.Register(
        "NinjaShip",
        Drawing{
            {Shape::Ellipse({0, 0}, {1.6f, 0.5f}, Color::FromBytes(150, 160, 180))
                 .WithOutline(kInk, 0.05f)
                 .Untinted(),
             Shape::Ellipse({0.15f, 0.16f}, {0.6f, 0.34f}, Color::FromBytes(120, 220, 255, 220)).Untinted(),
             Shape::Circle({-0.5f, -0.06f}, 0.06f, Color::FromBytes(255, 220, 80)).Untinted(),
             Shape::Circle({-0.2f, -0.1f}, 0.06f, Color::FromBytes(255, 220, 80)).Untinted(),
             Shape::Circle({0.1f, -0.1f}, 0.06f, Color::FromBytes(255, 220, 80)).Untinted()},
            {1.6f, 0.6f}});
    // A cargo crate drawn in a unit box: a steel frame, cross braces and a hazard stripe.
    const Color steel = Color::FromBytes(120, 128, 146);
    const Color brace = Color::FromBytes(76, 82, 100);
    // The stripes come after the braces because they overlap: the braces reach y 0.38 and the
    // upper stripe covers 0.23 to 0.37.
    sprites.Register(
        "NinjaCrate",
        Drawing{{Shape::RoundedBox({0, 0}, {1.0f, 1.0f}, 0.08f, steel).WithOutline(kInk, 0.06f).Untinted(),
                 Shape::Line({{-0.38f, -0.38f}, {0.38f, 0.38f}}, 0.1f, brace).Untinted(),
                 Shape::Line({{-0.38f, 0.38f}, {0.38f, -0.38f}}, 0.1f, brace).Untinted(),
                 Shape::Box({0.0f, 0.3f}, {0.84f, 0.14f}, Color::FromBytes(250, 200, 40)).Untinted(),
                 Shape::Box({0.0f, -0.3f}, {0.84f, 0.14f}, Color::FromBytes(250, 200, 40)).Untinted()},
                {1.0f, 1.0f}});
    // Lies along x and looks the same from both ends, so a shot going left or right needs no flip,
    // but one at another angle has to be rotated.
    sprites.Register(
        "NinjaLaser",
        Drawing{{Shape::Capsule({-0.25f, 0}, {0.25f, 0}, 0.1f, Color::FromBytes(255, 60, 80)).Untinted(),
                 Shape::Capsule({-0.22f, 0}, {0.22f, 0}, 0.04f, Color::White()).Untinted()}});
}

// Both backdrops are 17.6 by 9.6, which leaves 0.2 beyond the side walls at 8.6. Their floor box
// is centred at -4.3 and 1 high, so its top is at -3.8, the height of the physical floor. Each sky
// uses the same colour as the camera background of its level, so no edge shows where the picture
// ends; change the two together.
void RegisterArenas(engine::SpriteLibrary& sprites) {
    // The dojo at night: a moonlit sky, a roof line, a wooden floor.
    std::vector<Shape> dojo = {
        Shape::Box({0, 0}, {17.6f, 9.6f}, Color::FromBytes(34, 40, 80)).Untinted(),
        Shape::Circle({5.2f, 2.6f}, 1.1f, Color::FromBytes(250, 240, 200)).Untinted(),
        Shape::Box({0, -4.3f}, {17.6f, 1.0f}, Color::FromBytes(150, 100, 60)).Untinted()};
    // Nine thin dark seams, 2 units apart, divide the floor into planks.
    for (int i = -8; i <= 8; i += 2) {
        dojo.push_back(
            Shape::Box({static_cast<float>(i), -4.3f}, {0.05f, 1.0f}, Color::FromBytes(110, 72, 40))
                .Untinted());
    }
    dojo.push_back(
        Shape::Polygon({{-8.8f, -1.2f}, {-6.0f, 0.6f}, {-3.2f, -1.2f}}, Color::FromBytes(24, 28, 56))
            .Untinted());
    // This roof has four points because it is cut off upright at x 8.8, the edge of the backdrop.
    dojo.push_back(Shape::Polygon({{3.0f, -1.6f}, {6.5f, 0.4f}, {8.8f, -1.0f}, {8.8f, -1.6f}},
                                  Color::FromBytes(24, 28, 56))
                       .Untinted());
    sprites.Register("NinjaDojo", Drawing{dojo, {17.6f, 9.6f}});
    // The star deck: deep space, stars and a metal floor.
    std::vector<Shape> deck = {
        Shape::Box({0, 0}, {17.6f, 9.6f}, Color::FromBytes(14, 12, 30)).Untinted(),
        Shape::Circle({-5.0f, 2.4f}, 1.6f, Color::FromBytes(120, 80, 160)).Untinted(),
        Shape::Ring({-5.0f, 2.4f}, 2.3f, 0.12f, Color::FromBytes(200, 170, 230, 160)).Untinted(),
        Shape::Box({0, -4.3f}, {17.6f, 1.0f}, Color::FromBytes(90, 96, 112)).Untinted(),
        Shape::Box({0, -3.84f}, {17.6f, 0.08f}, Color::FromBytes(120, 240, 255)).Untinted()};
    // The stars are scattered by remainders rather than random numbers, so the sky is the same
    // each time. As 37 shares no factor with 172, nor 53 with 76, the 40 stars all differ in x and
    // in y. For i = 5 the remainders are 13 and 37, giving x -7.3, y 0.5 and radius 0.05.
    for (int i = 0; i < 40; ++i) {
        const float x = -8.6f + static_cast<float>((i * 37) % 172) / 10.0f;
        // Runs from -3.2 to 4.3, which keeps every star above the floor's bright edge at -3.8.
        const float y = -3.2f + static_cast<float>((i * 53) % 76) / 10.0f;
        deck.push_back(
            Shape::Circle({x, y}, 0.03f + 0.01f * static_cast<float>(i % 3), Color::FromBytes(255, 255, 240))
                .Untinted());
    }
    sprites.Register("NinjaDeck", Drawing{deck, {17.6f, 9.6f}});
}

}  // namespace

void RegisterNinjaSprites(engine::SpriteLibrary& sprites) {
    RegisterFighter(sprites);
    RegisterProps(sprites);
    RegisterArenas(sprites);
}

}  // namespace minigames
