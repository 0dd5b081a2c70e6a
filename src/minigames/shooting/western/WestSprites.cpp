/*
 * Builds the duel's pictures out of simple shapes and registers each under a fixed name. The scene
 * asks for them by the same strings, so a name has to change in both places. In a drawing, later
 * shapes lie over earlier ones. A shape marked Untinted keeps its own colour, while the others
 * take the tint of whoever shows the sprite, which lets one figure drawing serve every seat.
 */
#include "minigames/shooting/western/WestSprites.h"

#include <cmath>

#include "engine/render/SpriteLibrary.h"
#include "minigames/common/PooledBurst.h"

namespace minigames {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

const Color kInk = Color::FromBytes(46, 30, 24);
const Color kLeather = Color::FromBytes(120, 74, 40);
const Color kSkin = Color::FromBytes(236, 190, 150);
const Color kGun = Color::FromBytes(70, 70, 80);
const Color kWood = Color::FromBytes(168, 110, 58);
const Color kWoodDark = Color::FromBytes(118, 74, 36);
const Color kCactus = Color::FromBytes(80, 150, 70);

void RegisterGround(engine::SpriteLibrary& sprites) {
    const Color sand = Color::FromBytes(226, 186, 124);
    const Color sandDark = Color::FromBytes(204, 160, 100);
    // The sand is 15.8 by 8.4, a little more than the 15.4 by 8.2 of open ground, so the walls'
    // inner faces lie just inside its edge. The path's radius is a literal and has to be matched
    // by hand when circleRadius changes.
    std::vector<Shape> ground = {
        Shape::RoundedBox({0, 0}, {16.6f, 9.2f}, 0.05f, Color::FromBytes(184, 120, 70)).Untinted(),
        Shape::RoundedBox({0, 0}, {15.8f, 8.4f}, 0.05f, sand).Untinted(),
        // The trodden path the duellists walk, and the dust of the middle.
        Shape::Ring({0, 0}, 3.5f, 0.8f, sandDark).Untinted(),
        Shape::Circle({0, 0}, 1.1f, Color::FromBytes(214, 172, 112)).Untinted()};
    // Fixed sines scatter 14 darker patches, so the ground looks the same on every run. r stays
    // between 4.1 and 5.1, which keeps the patch centres within about 7.65 across and 4.08 up,
    // inside the open ground. Entry 0 has a = 0 and r = 4.6 and lands at (6.9, 0).
    for (int i = 0; i < 14; ++i) {
        const float a = static_cast<float>(i) * 0.9f;
        const float r = 4.6f + 0.5f * std::sin(static_cast<float>(i) * 1.7f);
        ground.push_back(Shape::Ellipse({r * std::cos(a) * 1.5f, r * std::sin(a) * 0.8f}, {0.5f, 0.22f},
                                        sandDark, static_cast<float>(i) * 37.0f)
                             .Untinted());
    }
    sprites.Register("WestArena", Drawing{ground, {16.6f, 9.2f}});
}

// A change of size here leaves the colliders as they are: the scene gives the 0.9 crate a 0.8 box
// and the 0.42 barrel a circle of 0.4.
void RegisterProps(engine::SpriteLibrary& sprites) {
    sprites.Register("WestCrate",
                     Drawing{{Shape::Box({0, 0}, {0.9f, 0.9f}, kWood).WithOutline(kInk, 0.05f).Untinted(),
                              Shape::Box({0, 0}, {0.7f, 0.7f}, kWoodDark).Untinted(),
                              Shape::Box({0, 0}, {0.95f, 0.12f}, kWood, 45.0f).Untinted(),
                              Shape::Box({0, 0}, {0.95f, 0.12f}, kWood, -45.0f).Untinted()},
                             {0.9f, 0.9f}});
    sprites.Register("WestBarrel",
                     Drawing{{Shape::Circle({0, 0}, 0.42f, kWood).WithOutline(kInk, 0.05f).Untinted(),
                              Shape::Ring({0, 0}, 0.34f, 0.05f, kGun).Untinted(),
                              Shape::Ring({0, 0}, 0.18f, 0.04f, kWoodDark).Untinted()},
                             {0.84f, 0.84f}});
    // The last two boxes join the arms to the trunk. They have no outline and come after the
    // capsules, so they hide the ink lines where the parts meet.
    sprites.Register(
        "WestCactus",
        Drawing{{Shape::Capsule({0, -0.45f}, {0, 0.5f}, 0.34f, kCactus).WithOutline(kInk, 0.04f),
                 Shape::Capsule({-0.3f, 0.0f}, {-0.3f, 0.35f}, 0.2f, kCactus).WithOutline(kInk, 0.03f),
                 Shape::Capsule({0.3f, -0.1f}, {0.3f, 0.25f}, 0.2f, kCactus).WithOutline(kInk, 0.03f),
                 Shape::Box({-0.2f, 0.0f}, {0.2f, 0.12f}, kCactus),
                 Shape::Box({0.2f, -0.1f}, {0.2f, 0.12f}, kCactus)},
                {0.9f, 1.3f}});
    // The smaller, lighter polygon reads as a lit face and gives the flat outline some depth.
    sprites.Register(
        "WestRock",
        Drawing{
            {Shape::Polygon({{-0.5f, -0.3f}, {-0.3f, 0.3f}, {0.2f, 0.4f}, {0.55f, 0.0f}, {0.3f, -0.35f}},
                            Color::FromBytes(150, 130, 120))
                 .WithOutline(kInk, 0.04f),
             Shape::Polygon({{-0.2f, 0.1f}, {0.1f, 0.25f}, {0.25f, 0.0f}}, Color::FromBytes(180, 162, 150))},
            {1.1f, 0.8f}});
    sprites.Register("WestPuff", PuffDrawing());
    // White and tintable, so whoever shows it picks the colour.
    sprites.Register("WestSplinter", Drawing{{Shape::Box({0, 0}, {0.3f, 0.08f}, Color::White())}});
}

}  // namespace

void RegisterWestSprites(engine::SpriteLibrary& sprites) {
    // A gunslinger from above, facing +y: the hat's brim and crown take the seat's colour, the
    // arms hold a pistol each ahead.
    sprites.Register(
        "WestFigure",
        Drawing{
            {Shape::Ellipse({0.0f, -0.05f}, {0.8f, 0.5f}, kLeather).WithOutline(kInk, 0.04f).Untinted(),
             Shape::Capsule({-0.26f, 0.0f}, {-0.22f, 0.42f}, 0.14f, kSkin)
                 .WithOutline(kInk, 0.03f)
                 .Untinted(),
             Shape::Capsule({0.26f, 0.0f}, {0.22f, 0.42f}, 0.14f, kSkin).WithOutline(kInk, 0.03f).Untinted(),
             Shape::Box({-0.22f, 0.5f}, {0.08f, 0.22f}, kGun).Untinted(),
             Shape::Box({0.22f, 0.5f}, {0.08f, 0.22f}, kGun).Untinted(),
             Shape::Ellipse({0.0f, 0.0f}, {0.74f, 0.62f}, Color::White()).WithOutline(kInk, 0.04f),
             Shape::Ellipse({0.0f, 0.0f}, {0.4f, 0.34f}, Color::White()).WithOutline(kInk, 0.03f),
             Shape::Box({0.0f, 0.0f}, {0.42f, 0.05f}, kInk).Untinted()},
            {0.9f, 1.2f}});
    // The hat lies off the body at (0.35, 0.35), turned by 25 degrees, and is the one shape that
    // takes a tint; the rest keeps its colours whoever fell.
    sprites.Register(
        "WestCorpse",
        Drawing{{Shape::Ellipse({0.0f, 0.0f}, {0.9f, 0.5f}, kLeather.WithAlpha(0.8f))
                     .WithOutline(kInk, 0.03f)
                     .Untinted(),
                 Shape::Ellipse({0.35f, 0.35f}, {0.6f, 0.5f}, Color::White(), 25.0f).WithOutline(kInk, 0.03f),
                 Shape::Star({-0.2f, -0.1f}, 0.16f, 0.06f, Color::FromBytes(255, 240, 160)).Untinted(),
                 Shape::Star({0.1f, -0.25f}, 0.12f, 0.05f, Color::FromBytes(255, 230, 120)).Untinted()},
                {1.0f, 1.0f}});
    // Drawn along the x axis, while the figure faces +y, so the object that carries it has to
    // allow for a quarter turn between the two.
    sprites.Register(
        "WestBullet",
        Drawing{{Shape::Capsule({-0.14f, 0.0f}, {0.1f, 0.0f}, 0.09f, Color::FromBytes(250, 210, 90))
                     .WithOutline(kInk, 0.02f)},
                {0.3f, 0.1f}});
    sprites.Register("WestFlash", Drawing{{Shape::Star({0, 0}, 0.22f, 0.09f, Color::FromBytes(255, 220, 90)),
                                           Shape::Circle({0, 0}, 0.08f, Color::FromBytes(255, 255, 220))}});
    // The magazine's icon on the screen: a cartridge standing up.
    sprites.Register(
        "WestBulletIcon",
        Drawing{{Shape::RoundedBox({0.0f, -0.15f}, {0.36f, 0.7f}, 0.2f, Color::FromBytes(214, 160, 60))
                     .WithOutline(kInk, 0.05f),
                 Shape::Ellipse({0.0f, 0.3f}, {0.3f, 0.5f}, Color::FromBytes(240, 200, 120))
                     .WithOutline(kInk, 0.05f)},
                {0.4f, 1.0f}});
    RegisterGround(sprites);
    RegisterProps(sprites);
}

}  // namespace minigames
