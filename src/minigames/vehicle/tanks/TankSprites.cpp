/*
 * Builds the tank arenas' pictures in code from vector shapes and hands each finished drawing to
 * the sprite library under a string name. RegisterTankSprites drives it all: it loops over the
 * model numbers for hulls and turrets, then adds the single pictures and the four grounds. Shapes
 * marked untinted keep the colours given here, while the others stay open to a colour applied
 * later, which is why those are mostly white. Shapes in a drawing are listed from bottom to top,
 * so their order matters. Things that point somewhere, such as tanks, shots and the plane, face
 * +x.
 */
#include "minigames/vehicle/tanks/TankSprites.h"

#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace minigames {

namespace {

using engine::Color;
using engine::Drawing;
using engine::Shape;

constexpr Color kInk = Color::FromBytes(43, 35, 64);
constexpr Color kTrack = Color::FromBytes(58, 54, 66);
constexpr Color kTrackLight = Color::FromBytes(110, 106, 118);
constexpr Color kSteel = Color::FromBytes(150, 156, 168);
constexpr Color kGun = Color::FromBytes(70, 68, 80);

// Outlines a shape but leaves it tintable, so a white one takes the seat's or side's colour. Own
// differs only in its final Untinted call.
Shape Tint(const Shape& shape) {
    return shape.WithOutline(kInk, 0.03f);
}
// For parts that must look the same on every seat, such as tracks, guns and steel: the outline is
// the same, but later tinting is shut out.
Shape Own(const Shape& shape) {
    return shape.WithOutline(kInk, 0.03f).Untinted();
}

// A hull from above, nose along +x: two tracks and the body in the seat's colour. Five shapes
// of hull, widened or lengthened by the model number.
Drawing Hull(int model) {
    // Models count from 1, hence the subtraction: 1 to 5 give shapes 0 to 4, and 6 starts again at
    // 0.
    const int shape = (model - 1) % 5;
    // The integer division is deliberate: each block of five models shares a length, so 1 to 5 get
    // 0.86, 6 to 10 get 0.90 and 16 to 20 get 0.98.
    const float length = 0.86f + 0.04f * static_cast<float>((model - 1) / 5);
    // Width follows the shape alone, so models 3, 8, 13 and 18 are the widest and 4, 9, 14 and 19
    // the narrowest.
    const float width = shape == 2 ? 0.74f : shape == 3 ? 0.58f : 0.66f;
    std::vector<Shape> s;
    // The tracks go in before the body so that the body lies over their inner edges.
    for (float side : {-1.0f, 1.0f}) {
        s.push_back(
            Own(Shape::RoundedBox({0.0f, side * width * 0.42f}, {length, width * 0.24f}, 0.4f, kTrack)));
        for (int link = 0; link < 6; ++link) {
            // Six links at steps of 0.16 of the length run from -0.4 to +0.4 of it, centred on the
            // track. Another number of links needs another step to stay centred.
            const float x = -length * 0.4f + length * 0.16f * static_cast<float>(link);
            s.push_back(Shape::Box({x, side * width * 0.42f}, {0.03f, width * 0.2f}, kTrackLight).Untinted());
        }
    }
    switch (shape) {
        case 0:
            s.push_back(
                Tint(Shape::RoundedBox({0.0f, 0.0f}, {length * 0.86f, width * 0.62f}, 0.3f, Color::White())));
            break;
        case 1:
            // The shoulders end at 0.3 of the length and the middle point reaches 0.46, which
            // makes the pointed nose.
            s.push_back(Tint(Shape::Polygon({{-length * 0.42f, -width * 0.3f},
                                             {length * 0.3f, -width * 0.3f},
                                             {length * 0.46f, 0.0f},
                                             {length * 0.3f, width * 0.3f},
                                             {-length * 0.42f, width * 0.3f}},
                                            Color::White())));
            break;
        case 2:
            s.push_back(Tint(Shape::Box({0.0f, 0.0f}, {length * 0.9f, width * 0.66f}, Color::White())));
            // The steel bar sits at negative x, across the tail; the default shape below carries
            // its bar towards the nose instead.
            s.push_back(Own(Shape::Box({-length * 0.36f, 0.0f}, {0.08f, width * 0.5f}, kSteel)));
            break;
        case 3:
            s.push_back(Tint(Shape::Ellipse({0.0f, 0.0f}, {length * 0.9f, width * 0.62f}, Color::White())));
            break;
        // Reached by shape 4, that is models 5, 10, 15 and 20.
        default:
            s.push_back(
                Tint(Shape::RoundedBox({0.0f, 0.0f}, {length * 0.8f, width * 0.66f}, 0.12f, Color::White())));
            s.push_back(Own(Shape::Box({length * 0.28f, 0.0f}, {0.1f, width * 0.36f}, kSteel)));
            break;
    }
    return Drawing{s, {length, width}};
}

// A turret from above: the barrel (or two) along +x over a dome in the seat's colour.
Drawing Turret(int model) {
    // The block of five is added to the model's index, so the turret cycle shifts against the hull
    // cycle: models 1 to 5 get styles 0, 1, 2, 3, 0, and model 6, with model 1's hull shape, gets
    // style 2.
    const int style = ((model - 1) / 5 + model - 1) % 4;
    std::vector<Shape> s;
    if (style == 2) {
        s.push_back(Own(Shape::Box({0.3f, 0.07f}, {0.42f, 0.06f}, kGun)));
        s.push_back(Own(Shape::Box({0.3f, -0.07f}, {0.42f, 0.06f}, kGun)));
    } else {
        const float reach = style == 3 ? 0.56f : 0.42f;
        // A box is placed by its centre, so half the reach is added to keep the rear end at 0.1.
        // With a reach of 0.56 the barrel runs from 0.1 to 0.66, and the muzzle piece below is
        // centred on that far end.
        s.push_back(Own(Shape::Box({0.1f + reach * 0.5f, 0.0f}, {reach, 0.08f}, kGun)));
        s.push_back(Own(Shape::Box({0.1f + reach, 0.0f}, {0.06f, 0.12f}, kGun)));
    }
    // The dome comes after the barrels to cover their rear ends: they start at about 0.1, inside
    // both the circle's radius of 0.17 and the box's front edge at 0.15.
    if (style == 1) {
        s.push_back(Tint(Shape::RoundedBox({-0.02f, 0.0f}, {0.34f, 0.3f}, 0.25f, Color::White())));
    } else {
        s.push_back(Tint(Shape::Circle({0.0f, 0.0f}, 0.17f, Color::White())));
    }
    // The highlight is untinted so that it stays white on a coloured dome.
    s.push_back(Shape::Circle({-0.03f, 0.03f}, 0.05f, Color::White().WithAlpha(0.5f)).Untinted());
    return Drawing{s, {0.8f, 0.4f}};
}

void Ground(engine::SpriteLibrary& sprites, const char* name, Color base, Color speck, Color edge) {
    std::vector<Shape> s = {Shape::Box({0, 0}, {18.4f, 10.4f}, edge).Untinted(),
                            Shape::Box({0, 0}, {16.8f, 8.8f}, base).Untinted()};
    // A loose scatter of specks, the same on every start.
    unsigned seed = 7;
    for (int i = 0; i < 90; ++i) {
        // Unsigned arithmetic wraps round, so the sequence is well defined. The first step from 7
        // gives 3429651764, whose remainder by 1600 is 564, so x is 5.64 - 8 = -2.36. As the seed
        // is local, all four grounds share one scatter.
        seed = seed * 1103515245u + 12345u;
        const float x = static_cast<float>(seed % 1600) / 100.0f - 8.0f;
        seed = seed * 1103515245u + 12345u;
        const float y = static_cast<float>(seed % 840) / 100.0f - 4.2f;
        // Radii cycle through 0.04, 0.06, 0.08 and 0.10. Centres stay within 8.0 by 4.2 of the
        // middle, so even the largest speck keeps inside the base.
        s.push_back(Shape::Circle({x, y}, 0.04f + static_cast<float>(i % 4) * 0.02f, speck).Untinted());
    }
    sprites.Register(name, Drawing{s, {18.4f, 10.4f}});
}

}  // namespace

// Registration uses this same function, so the names agree by construction; model 3 gives
// "TankTopHull3". The number is not checked, and only 1 to kTankModels are registered here.
std::string TankHullTop(int model) {
    return "TankTopHull" + std::to_string(model);
}
std::string TankTurretTop(int model) {
    return "TankTopTurret" + std::to_string(model);
}

void RegisterTankSprites(engine::SpriteLibrary& sprites) {
    // Starts at 1 because Hull and Turret both subtract 1 from the model.
    for (int model = 1; model <= kTankModels; ++model) {
        sprites.Register(TankHullTop(model), Hull(model));
        sprites.Register(TankTurretTop(model), Turret(model));
    }
    sprites.Register("TankLaserTurret",
                     Drawing{{Own(Shape::Box({0.32f, 0.0f}, {0.44f, 0.1f}, Color::FromBytes(90, 220, 255))),
                              Own(Shape::Box({0.32f, 0.0f}, {0.44f, 0.03f}, Color::FromBytes(230, 250, 255))),
                              Tint(Shape::Star({0.0f, 0.0f}, 0.2f, 0.12f, Color::White()))},
                             {0.8f, 0.4f}});
    sprites.Register("TankShadow", Drawing{{Shape::RoundedBox({0, 0}, {0.9f, 0.68f}, 0.3f, Color::White())}});
    // The body takes a tint while the pale tip at the +x end keeps its colour.
    sprites.Register("TankShell",
                     Drawing{{Tint(Shape::Capsule({-0.1f, 0.0f}, {0.08f, 0.0f}, 0.12f, Color::White())),
                              Own(Shape::Circle({0.1f, 0.0f}, 0.05f, Color::FromBytes(255, 230, 150)))},
                             {0.3f, 0.14f}});
    // Only the half-transparent glow can be tinted; the thin core stays white.
    sprites.Register(
        "TankLaserShot",
        Drawing{{Shape::Capsule({-0.22f, 0.0f}, {0.22f, 0.0f}, 0.16f, Color::White().WithAlpha(0.5f)),
                 Shape::Capsule({-0.2f, 0.0f}, {0.2f, 0.0f}, 0.06f, Color::White()).Untinted()},
                {0.5f, 0.16f}});
    sprites.Register(
        "TankTurretShot",
        Drawing{{Own(Shape::Circle({0, 0}, 0.09f, Color::FromBytes(255, 120, 40))),
                 Shape::Circle({0.02f, 0.02f}, 0.04f, Color::FromBytes(255, 230, 140)).Untinted()}});
    // The charred body is 0.86 by 0.66, the size of model 1's hull, and the untinted flames lie on
    // top.
    sprites.Register(
        "TankWreck",
        Drawing{{Own(Shape::RoundedBox({0, 0}, {0.86f, 0.66f}, 0.3f, Color::FromBytes(60, 55, 60))),
                 Own(Shape::Circle({0.02f, 0.0f}, 0.16f, Color::FromBytes(40, 36, 40))),
                 Shape::Star({0.0f, 0.0f}, 0.24f, 0.1f, Color::FromBytes(255, 140, 40)).Untinted(),
                 Shape::Star({0.0f, 0.0f}, 0.12f, 0.05f, Color::FromBytes(255, 230, 100)).Untinted()}});
    sprites.Register(
        "TankCrater",
        Drawing{{Shape::Ellipse({0, 0}, {0.5f, 0.42f}, Color::FromBytes(60, 48, 40, 170)),
                 Shape::Ellipse({0.02f, 0.02f}, {0.3f, 0.24f}, Color::FromBytes(35, 28, 24, 190))}});
    // The radius of 0.62 just takes in the largest hull size, 0.98 by 0.74, whose half diagonal is
    // about 0.61.
    sprites.Register(
        "TankShield",
        Drawing{{Shape::Circle({0, 0}, 0.62f, Color::FromBytes(120, 220, 255, 70)).Untinted(),
                 Shape::Ring({0, 0}, 0.62f, 0.06f, Color::FromBytes(170, 240, 255, 220)).Untinted()}});
    sprites.Register("TankSpark",
                     Drawing{{Shape::Star({0, 0}, 0.3f, 0.12f, Color::FromBytes(255, 200, 60)).Untinted(),
                              Shape::Circle({0, 0}, 0.12f, Color::FromBytes(255, 250, 200)).Untinted()}});
    sprites.Register("TankPuff", Drawing{{Shape::Circle({-0.1f, 0.0f}, 0.18f, Color::White()),
                                          Shape::Circle({0.1f, 0.05f}, 0.2f, Color::White()),
                                          Shape::Circle({0.0f, -0.1f}, 0.15f, Color::White())}});
    // The bonus box: a crate with a question mark.
    sprites.Register(
        "TankBox",
        Drawing{{Own(Shape::RoundedBox({0, 0}, {0.56f, 0.56f}, 0.15f, Color::FromBytes(250, 190, 60))),
                 Own(Shape::Box({0, 0}, {0.56f, 0.1f}, Color::FromBytes(210, 60, 80))),
                 Own(Shape::Box({0, 0}, {0.1f, 0.56f}, Color::FromBytes(210, 60, 80))),
                 Own(Shape::Star({0, 0}, 0.13f, 0.06f, Color::FromBytes(255, 250, 220)))}});
    // The wings come first so that the fuselage covers their roots. Each second wing and fin is
    // the first with y negated, so edit them in pairs.
    sprites.Register(
        "TankPlane",
        Drawing{{Own(Shape::Polygon({{0.1f, 0.0f}, {-0.2f, 0.9f}, {-0.4f, 0.9f}, {-0.3f, 0.0f}},
                                    Color::FromBytes(230, 235, 245))),
                 Own(Shape::Polygon({{0.1f, 0.0f}, {-0.2f, -0.9f}, {-0.4f, -0.9f}, {-0.3f, 0.0f}},
                                    Color::FromBytes(230, 235, 245))),
                 Own(Shape::Capsule({-0.75f, 0.0f}, {0.75f, 0.0f}, 0.3f, Color::FromBytes(245, 248, 255))),
                 Own(Shape::Polygon({{-0.62f, 0.0f}, {-0.8f, 0.34f}, {-0.9f, 0.34f}, {-0.84f, 0.0f}},
                                    Color::FromBytes(226, 64, 64))),
                 Own(Shape::Polygon({{-0.62f, 0.0f}, {-0.8f, -0.34f}, {-0.9f, -0.34f}, {-0.84f, 0.0f}},
                                    Color::FromBytes(226, 64, 64))),
                 Own(Shape::Ellipse({0.4f, 0.0f}, {0.26f, 0.16f}, Color::FromBytes(150, 215, 255)))},
                {1.8f, 1.8f}});
    // Repeats the wing and fuselage outlines of TankPlane without the fins; reshaping the plane
    // means changing these points too.
    sprites.Register(
        "TankPlaneShadow",
        Drawing{
            {Shape::Polygon({{0.1f, 0.0f}, {-0.2f, 0.9f}, {-0.4f, 0.9f}, {-0.3f, 0.0f}}, Color::White()),
             Shape::Polygon({{0.1f, 0.0f}, {-0.2f, -0.9f}, {-0.4f, -0.9f}, {-0.3f, 0.0f}}, Color::White()),
             Shape::Capsule({-0.75f, 0.0f}, {0.75f, 0.0f}, 0.3f, Color::White())},
            {1.8f, 1.8f}});
    // The flag (its cloth takes the side's colour) and the base it comes home to.
    sprites.Register(
        "TankFlag",
        Drawing{{Own(Shape::Box({-0.12f, 0.0f}, {0.05f, 0.7f}, Color::FromBytes(90, 70, 50))),
                 Tint(Shape::Polygon({{-0.1f, 0.34f}, {0.3f, 0.2f}, {-0.1f, 0.04f}}, Color::White()))}});
    // All three shapes take the same tint, and their differing alpha sets the tones apart.
    sprites.Register("TankBase", Drawing{{Shape::Circle({0, 0}, 0.7f, Color::White().WithAlpha(0.25f)),
                                          Shape::Ring({0, 0}, 0.7f, 0.08f, Color::White()),
                                          Shape::Ring({0, 0}, 0.45f, 0.04f, Color::White().WithAlpha(0.7f))},
                                         {1.4f, 1.4f}});
    sprites.Register("TankTeamLight",
                     Drawing{{Shape::Circle({0, 0}, 0.08f, Color::White()).WithOutline(kInk, 0.02f)}});
    sprites.Register(
        "TankTurretBase",
        Drawing{{Own(Shape::RoundedBox({0, 0}, {0.8f, 0.8f}, 0.25f, Color::FromBytes(120, 124, 136))),
                 Own(Shape::Circle({0, 0}, 0.28f, Color::FromBytes(90, 94, 104)))}});
    // The barrel starts at 0.07, under the hub of radius 0.22, so no gap shows between them.
    sprites.Register(
        "TankTurretGun",
        Drawing{{Own(Shape::Box({0.32f, 0.0f}, {0.5f, 0.12f}, kGun)),
                 Own(Shape::Circle({0, 0}, 0.22f, Color::FromBytes(200, 70, 60))),
                 Shape::Circle({-0.04f, 0.04f}, 0.06f, Color::White().WithAlpha(0.5f)).Untinted()}});
    // The blocks, drawn a unit square and stretched to each block's size.
    sprites.Register(
        "TankBrick",
        Drawing{{Own(Shape::Box({0, 0}, {1.0f, 1.0f}, Color::FromBytes(176, 92, 70))),
                 Shape::Box({0, 0.2f}, {0.96f, 0.03f}, Color::FromBytes(140, 70, 54)).Untinted(),
                 Shape::Box({0, -0.2f}, {0.96f, 0.03f}, Color::FromBytes(140, 70, 54)).Untinted(),
                 Shape::Box({0, 0.42f}, {1.0f, 0.16f}, Color::FromBytes(200, 118, 92)).Untinted()}});
    // The frame's lines reach 0.49 from the middle, just inside the unit square.
    sprites.Register(
        "TankCrate",
        Drawing{
            {Own(Shape::Box({0, 0}, {1.0f, 1.0f}, Color::FromBytes(190, 140, 80))),
             Shape::Line({{-0.45f, -0.45f}, {0.45f, 0.45f}}, 0.06f, Color::FromBytes(130, 90, 50)).Untinted(),
             Shape::Line({{-0.45f, 0.45f}, {0.45f, -0.45f}}, 0.06f, Color::FromBytes(130, 90, 50)).Untinted(),
             Shape::Line({{-0.46f, -0.46f}, {0.46f, -0.46f}, {0.46f, 0.46f}, {-0.46f, 0.46f}}, 0.06f,
                         Color::FromBytes(130, 90, 50), true)
                 .Untinted()}});
    sprites.Register(
        "TankRock",
        Drawing{{Own(Shape::Ellipse({0, 0}, {1.0f, 1.0f}, Color::FromBytes(140, 140, 150))),
                 Shape::Ellipse({-0.15f, 0.15f}, {0.4f, 0.3f}, Color::FromBytes(175, 175, 185)).Untinted()}});
    sprites.Register(
        "TankWater",
        Drawing{{Own(Shape::RoundedBox({0, 0}, {1.0f, 1.0f}, 0.3f, Color::FromBytes(70, 150, 220))),
                 Shape::Line({{-0.3f, 0.1f}, {-0.1f, 0.18f}, {0.1f, 0.1f}}, 0.04f,
                             Color::FromBytes(190, 230, 255))
                     .Untinted()}});
    // The colours are passed as base, speck, edge.
    Ground(sprites, "TankGroundSand", Color::FromBytes(226, 200, 148), Color::FromBytes(206, 178, 124),
           Color::FromBytes(120, 96, 70));
    Ground(sprites, "TankGroundGrass", Color::FromBytes(120, 180, 90), Color::FromBytes(98, 156, 72),
           Color::FromBytes(70, 100, 60));
    Ground(sprites, "TankGroundSnow", Color::FromBytes(236, 242, 250), Color::FromBytes(205, 218, 235),
           Color::FromBytes(110, 125, 150));
    Ground(sprites, "TankGroundStone", Color::FromBytes(170, 170, 176), Color::FromBytes(145, 145, 152),
           Color::FromBytes(80, 80, 90));
    // Unlike the shells in flight, the icon stands upright along y, and its colours are the same
    // for every seat.
    sprites.Register(
        "TankShellIcon",
        Drawing{{Own(Shape::Capsule({0.0f, -0.3f}, {0.0f, 0.2f}, 0.3f, Color::FromBytes(255, 210, 90))),
                 Own(Shape::Box({0.0f, -0.3f}, {0.32f, 0.12f}, Color::FromBytes(200, 130, 50)))}});
}

}  // namespace minigames
