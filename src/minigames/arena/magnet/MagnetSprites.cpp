/*
 * Describes the round's pictures as lists of shapes and registers each under the name by which a
 * renderer asks for it. Shapes later in a list lie over earlier ones, so bodies come first and
 * highlights last. Parts drawn white take on a colour given to the renderer, such as a seat's,
 * while Untinted parts keep their own. The pair of numbers closing a Drawing is its width and
 * height in units. RegisterMagnetSprites is the entry point and calls the two helpers for items
 * and seating.
 */
#include "minigames/arena/magnet/MagnetSprites.h"

#include "engine/render/SpriteLibrary.h"

namespace minigames {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

const Color kInk = Color::FromBytes(34, 32, 48);
const Color kSteel = Color::FromBytes(200, 208, 220);
const Color kMagnetRed = Color::FromBytes(222, 52, 52);
const Color kGold = Color::FromBytes(250, 196, 40);

// The bodies of the items carry their own colours instead of white to tint, so steel, gold and
// black can be told apart without a tint.
void RegisterItems(engine::SpriteLibrary& sprites) {
    // A steel ball with a shine.
    sprites.Register(
        "MagnetBallItem",
        Drawing{{Shape::Circle({0, 0}, 0.25f, Color::FromBytes(150, 170, 196)).WithOutline(kInk, 0.035f),
                 Shape::Circle({0.02f, -0.03f}, 0.19f, Color::FromBytes(176, 196, 220)),
                 Shape::Circle({-0.08f, 0.09f}, 0.07f, Color::White().WithAlpha(0.8f))},
                {0.5f, 0.5f}});
    // A gold ball with a star.
    sprites.Register(
        "MagnetGoldItem",
        Drawing{{Shape::Circle({0, 0}, 0.27f, kGold).WithOutline(Color::FromBytes(150, 96, 10), 0.04f),
                 Shape::Star({0, -0.01f}, 0.15f, 0.07f, Color::FromBytes(255, 240, 150)),
                 Shape::Circle({-0.1f, 0.1f}, 0.06f, Color::White().WithAlpha(0.85f))},
                {0.54f, 0.54f}});
    // A round black bomb with its fuse and spark.
    sprites.Register(
        "MagnetBombItem",
        Drawing{{Shape::Line({{0.1f, 0.2f}, {0.18f, 0.3f}, {0.26f, 0.29f}}, 0.04f,
                             Color::FromBytes(150, 110, 70)),
                 Shape::Box({0.1f, 0.2f}, {0.12f, 0.1f}, Color::FromBytes(90, 90, 100), 40.0f),
                 Shape::Circle({0, 0}, 0.25f, Color::FromBytes(44, 44, 56)).WithOutline(kInk, 0.03f),
                 Shape::Circle({-0.08f, 0.08f}, 0.06f, Color::White().WithAlpha(0.45f)),
                 Shape::Star({0.28f, 0.3f}, 0.09f, 0.04f, Color::FromBytes(255, 200, 50))},
                {0.56f, 0.6f}});
    sprites.Register("MagnetFlash",
                     Drawing{{Shape::Ring({0, 0}, 0.5f, 0.08f, Color::FromBytes(180, 235, 255)),
                              Shape::Circle({0, 0}, 0.3f, Color::White().WithAlpha(0.35f))}});
    sprites.Register("MagnetSpark", Drawing{{Shape::Star({0, 0}, 0.5f, 0.2f, Color::White())}});
    sprites.Register("MagnetPuff", Drawing{{Shape::Circle({-0.12f, 0.0f}, 0.2f, Color::White()),
                                            Shape::Circle({0.1f, 0.07f}, 0.22f, Color::White()),
                                            Shape::Circle({0.0f, -0.1f}, 0.18f, Color::White())}});
}

// The pad's outer disc and its target rings are white and so take the seat's colour; the hole is
// Untinted, or it would be tinted too and no longer set off the rings. The listed size of 1.9 is
// the disc's diameter, 2 x 0.95.
void RegisterSeating(engine::SpriteLibrary& sprites) {
    // A goal pocket: a tinted ring round a dark hole with a target.
    sprites.Register("MagnetGoalPad",
                     Drawing{{Shape::Circle({0, 0}, 0.95f, Color::White()).WithOutline(kInk, 0.05f),
                              Shape::Circle({0, 0}, 0.72f, Color::FromBytes(40, 44, 60)).Untinted(),
                              Shape::Ring({0, 0}, 0.5f, 0.06f, Color::White().WithAlpha(0.5f)),
                              Shape::Ring({0, 0}, 0.25f, 0.06f, Color::White().WithAlpha(0.5f))},
                             {1.9f, 1.9f}});
    sprites.Register("MagnetGlow", Drawing{{Shape::Circle({0, 0}, 0.95f, Color::White().WithAlpha(0.5f)),
                                            Shape::Ring({0, 0}, 1.0f, 0.12f, Color::White())}});
    // The door over an empty seat's goal: planks with a cross bar.
    const Color wood = Color::FromBytes(150, 104, 62);
    const Color woodDark = Color::FromBytes(112, 74, 40);
    // Radius 1.0 is also the radius of the door's collider and just covers the 0.95 pad. The
    // planks reach 0.9 up and down and the bars 0.85 along the diagonals, so both end inside the
    // disc.
    sprites.Register("MagnetDoor", Drawing{{Shape::Circle({0, 0}, 1.0f, wood).WithOutline(kInk, 0.06f),
                                            Shape::Box({-0.33f, 0}, {0.05f, 1.8f}, woodDark),
                                            Shape::Box({0.33f, 0}, {0.05f, 1.8f}, woodDark),
                                            Shape::Box({0, 0}, {1.7f, 0.2f}, woodDark, 45.0f),
                                            Shape::Box({0, 0}, {1.7f, 0.2f}, woodDark, -45.0f),
                                            Shape::Circle({0, 0}, 0.14f, kSteel).WithOutline(kInk, 0.03f)},
                                           {2.0f, 2.0f}});
    // The seat's lamp by its goal: a bulb in the seat colour on a post.
    sprites.Register(
        "MagnetLamp",
        Drawing{{Shape::Circle({0, 0}, 0.42f, Color::White().WithAlpha(0.3f)),
                 Shape::Circle({0, 0}, 0.24f, Color::White()).WithOutline(kInk, 0.04f),
                 Shape::Circle({-0.07f, 0.07f}, 0.07f, Color::White().WithAlpha(0.8f)).Untinted()},
                {0.84f, 0.84f}});
}

}  // namespace

// Figure and magnet are separate drawings that both point along +y, so one rotation turns them
// together; a person's start angle in BuildMagnetScene subtracts 90 degrees for that reason. The
// floor is put together in a vector because its seams and stripes are computed in loops.
void RegisterMagnetSprites(engine::SpriteLibrary& sprites) {
    // A figure from above, facing +y: round body in the seat's colour, two arms held forward, eyes.
    sprites.Register(
        "MagnetFigure",
        Drawing{{Shape::Circle({-0.27f, 0.2f}, 0.11f, Color::White()).WithOutline(kInk, 0.04f),
                 Shape::Circle({0.27f, 0.2f}, 0.11f, Color::White()).WithOutline(kInk, 0.04f),
                 Shape::Circle({0, 0}, 0.36f, Color::White()).WithOutline(kInk, 0.05f),
                 Shape::Ellipse({0, -0.08f}, {0.4f, 0.3f}, Color::White().WithAlpha(0.25f)).Untinted(),
                 Shape::Circle({-0.11f, 0.16f}, 0.075f, Color::White()).Untinted(),
                 Shape::Circle({0.11f, 0.16f}, 0.075f, Color::White()).Untinted(),
                 Shape::Circle({-0.11f, 0.19f}, 0.035f, kInk).Untinted(),
                 Shape::Circle({0.11f, 0.19f}, 0.035f, kInk).Untinted()},
                {0.8f, 0.8f}});
    // The horseshoe magnet, opening forward (+y), red with steel tips.
    sprites.Register(
        "MagnetHorseshoe",
        Drawing{{Shape::Arc({0, 0}, 0.24f, 0.11f, 180.0f, 360.0f, kMagnetRed).WithOutline(kInk, 0.03f),
                 Shape::Box({-0.185f, 0.08f}, {0.11f, 0.16f}, kMagnetRed).WithOutline(kInk, 0.03f),
                 Shape::Box({0.185f, 0.08f}, {0.11f, 0.16f}, kMagnetRed).WithOutline(kInk, 0.03f),
                 Shape::Box({-0.185f, 0.2f}, {0.11f, 0.09f}, kSteel).WithOutline(kInk, 0.03f),
                 Shape::Box({0.185f, 0.2f}, {0.11f, 0.09f}, kSteel).WithOutline(kInk, 0.03f)},
                {0.5f, 0.5f}});
    RegisterItems(sprites);
    RegisterSeating(sprites);
    // The floor: a steel deck with rivets and hazard stripes along the walls.
    std::vector<Shape> floor = {
        Shape::RoundedBox({0, 0}, {16.4f, 9.2f}, 0.05f, Color::FromBytes(58, 66, 84)),
        Shape::RoundedBox({0, 0}, {15.4f, 8.2f}, 0.04f, Color::FromBytes(96, 108, 128)),
    };
    // Eight seams 1.93 apart run from x = -6.75 to 6.76, so the pattern sits evenly about the
    // middle.
    for (int i = 0; i < 8; ++i) {
        const float x = -6.75f + 1.93f * static_cast<float>(i);
        floor.push_back(Shape::Box({x, 0}, {0.04f, 8.2f}, Color::FromBytes(84, 95, 114)));
    }
    for (int j = 0; j < 4; ++j) {
        const float y = -3.08f + 2.05f * static_cast<float>(j);
        floor.push_back(Shape::Box({0, y}, {15.4f, 0.04f}, Color::FromBytes(84, 95, 114)));
    }
    floor.push_back(Shape::Ring({0, 0}, 1.5f, 0.1f, Color::FromBytes(120, 200, 240, 140)));
    // Arc angles run counterclockwise from +x: 200 to 340 is the lower part, 20 to 160 the upper.
    // Each spans 140 degrees, which leaves a gap of 40 degrees at the left and at the right
    // between red and blue.
    floor.push_back(Shape::Arc({0, 0}, 1.25f, 0.18f, 200.0f, 340.0f, kMagnetRed.WithAlpha(0.55f)));
    floor.push_back(Shape::Arc({0, 0}, 1.25f, 0.18f, 20.0f, 160.0f, Color::FromBytes(70, 130, 230, 140)));
    // Twenty stripes step from x = -7.6 to 7.6, even ones gold and odd ones dark. At y = 4.35 they
    // lie in the border between the inner deck's edge at 4.1 and the outer one at 4.6; tilted by
    // 30 degrees a stripe reaches about 0.2 up and down, so it stays inside that band.
    for (int i = 0; i < 20; ++i) {
        const float x = -7.6f + 0.8f * static_cast<float>(i);
        const Color stripe = i % 2 == 0 ? kGold : kInk;
        floor.push_back(Shape::Box({x, 4.35f}, {0.4f, 0.22f}, stripe, 30.0f));
        floor.push_back(Shape::Box({x, -4.35f}, {0.4f, 0.22f}, stripe, 30.0f));
    }
    // The size has to match the outer slab, the largest shape in the list.
    sprites.Register("MagnetArena", Drawing{floor, {16.4f, 9.2f}});
}

}  // namespace minigames
