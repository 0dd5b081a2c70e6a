/*
 * Builds the hammer round's pictures from simple shapes and registers each one under a name in the
 * sprite library. Mushroom() gives the plain and the gold mushroom one layout, most other drawings
 * are listed in place, and the meadow is computed from HammerGround(), so stripes and fence follow
 * the ground's size. Shapes are listed from back to front, so their order is part of the picture.
 * Those marked Untinted keep the colours written here; white ones without the mark leave their
 * colour to the tint.
 */
#include "minigames/arena/hammer/HammerSprites.h"

#include "engine/render/SpriteLibrary.h"
#include "minigames/arena/hammer/HammerScene.h"
#include "minigames/common/PooledBurst.h"

namespace minigames {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

const Color kInk = Color::FromBytes(40, 30, 50);
const Color kWood = Color::FromBytes(150, 98, 52);
const Color kWoodDark = Color::FromBytes(110, 70, 36);
const Color kSkin = Color::FromBytes(250, 214, 170);
const Color kStem = Color::FromBytes(246, 236, 214);

// A mushroom from above: the cap with its spots, ringed by a rim of the stem.
Drawing Mushroom(Color cap, Color spots, bool shine) {
    // The stem's disc comes before the smaller cap, so only its edge stays visible as the rim. The
    // cap sits 0.02 higher, which makes the rim 0.03 wide at the top (0.36 - 0.33) and 0.07 at the
    // bottom (0.36 - 0.29).
    std::vector<Shape> shapes = {
        Shape::Ellipse({0.0f, -0.06f}, {0.78f, 0.7f}, Color::Black().WithAlpha(0.22f)).Untinted(),
        Shape::Circle({0.0f, 0.0f}, 0.36f, kStem).WithOutline(kInk, 0.035f).Untinted(),
        Shape::Circle({0.0f, 0.02f}, 0.31f, cap).WithOutline(kInk, 0.03f).Untinted(),
        Shape::Circle({-0.12f, 0.12f}, 0.07f, spots).Untinted(),
        Shape::Circle({0.13f, 0.1f}, 0.055f, spots).Untinted(),
        Shape::Circle({0.02f, -0.13f}, 0.065f, spots).Untinted(),
        Shape::Circle({-0.15f, -0.08f}, 0.04f, spots).Untinted(),
        Shape::Circle({0.15f, -0.1f}, 0.035f, spots).Untinted()};
    // The glint and the pale ring are appended last so that they lie over the cap instead of under
    // it.
    if (shine) {
        shapes.push_back(Shape::Star({0.2f, 0.22f}, 0.1f, 0.035f, Color::White()).Untinted());
        shapes.push_back(
            Shape::Ring({0.0f, 0.02f}, 0.35f, 0.03f, Color::FromBytes(255, 250, 200)).Untinted());
    }
    return Drawing{shapes, {0.8f, 0.8f}};
}

}  // namespace

// The names are the keys to the drawings, so renaming one means changing it wherever it is asked
// for. The hammer's head spans y 0.62 to 0.94 and covers the handle's end at 0.66, so no gap
// shows; its origin is the hand, so a turn about it swings the head.
void RegisterHammerSprites(engine::SpriteLibrary& sprites) {
    // A player from above, facing +y: shoulders in the seat's colour, the head with its cap.
    sprites.Register(
        "HammerFigure",
        Drawing{{Shape::Ellipse({0.0f, -0.02f}, {0.88f, 0.62f}, Color::White()).WithOutline(kInk, 0.05f),
                 Shape::Circle({0.3f, 0.14f}, 0.12f, kSkin).WithOutline(kInk, 0.03f).Untinted(),
                 Shape::Circle({-0.34f, 0.06f}, 0.11f, kSkin).WithOutline(kInk, 0.03f).Untinted(),
                 Shape::Circle({0.0f, 0.02f}, 0.23f, kSkin).WithOutline(kInk, 0.04f).Untinted(),
                 Shape::Ellipse({0.0f, -0.04f}, {0.4f, 0.32f}, Color::White()).WithOutline(kInk, 0.03f),
                 Shape::Box({0.0f, 0.14f}, {0.3f, 0.08f}, Color::White()).WithOutline(kInk, 0.025f)},
                {1.0f, 1.0f}});
    // The hammer from above along +y from the hand: the handle and a big wooden mallet head.
    sprites.Register(
        "HammerTool",
        Drawing{{Shape::Capsule({0.0f, 0.0f}, {0.0f, 0.66f}, 0.09f, kWood).WithOutline(kInk, 0.02f),
                 Shape::RoundedBox({0.0f, 0.78f}, {0.56f, 0.32f}, 0.35f, kWood).WithOutline(kInk, 0.04f),
                 Shape::Box({-0.2f, 0.78f}, {0.06f, 0.32f}, kWoodDark),
                 Shape::Box({0.2f, 0.78f}, {0.06f, 0.32f}, kWoodDark)},
                {0.6f, 1.0f}});
    sprites.Register("MushroomPlain",
                     Mushroom(Color::FromBytes(222, 52, 44), Color::FromBytes(255, 246, 236), false));
    sprites.Register("MushroomGold",
                     Mushroom(Color::FromBytes(250, 196, 40), Color::FromBytes(255, 242, 170), true));
    // The dark inside is shifted down by 0.03, which leaves a rim of 0.15 at the top and 0.09 at
    // the bottom and gives the hole depth.
    sprites.Register("MushroomHole",
                     Drawing{{Shape::Ellipse({0.0f, 0.0f}, {0.9f, 0.8f}, Color::FromBytes(120, 84, 50)),
                              Shape::Ellipse({0.0f, -0.03f}, {0.66f, 0.56f}, Color::FromBytes(70, 46, 28))},
                             {0.9f, 0.8f}});
    // The three stars sit about a third of a turn apart, just inside the ring's radius of 0.32, so
    // the whole reads as a circling daze when it is rotated.
    sprites.Register(
        "HammerDizzy",
        Drawing{{Shape::Ring({0.0f, 0.0f}, 0.32f, 0.03f, Color::FromBytes(255, 230, 90, 160)).Untinted(),
                 Shape::Star({0.3f, 0.0f}, 0.12f, 0.05f, Color::FromBytes(255, 220, 60)).Untinted(),
                 Shape::Star({-0.18f, 0.22f}, 0.1f, 0.04f, Color::FromBytes(255, 240, 120)).Untinted(),
                 Shape::Star({-0.15f, -0.24f}, 0.09f, 0.035f, Color::FromBytes(255, 200, 40)).Untinted()}});
    sprites.Register("HammerSpark", Drawing{{Shape::Star({0.0f, 0.0f}, 0.5f, 0.2f, Color::White())}});
    sprites.Register("HammerPuff", PuffDrawing());
    // The meadow: grass with lighter stripes, a wooden fence all round.
    const WorldRect ground = HammerGround();
    // Both lawn boxes and the stripes are centred on zero while the fence uses the ground's edges,
    // so they line up only for a ground centred on the origin.
    const float width = ground.right - ground.left;
    const float height = ground.top - ground.bottom;
    std::vector<Shape> meadow = {
        Shape::RoundedBox({0, 0}, {width + 1.2f, height + 1.2f}, 0.05f, Color::FromBytes(76, 130, 58))
            .Untinted(),
        Shape::RoundedBox({0, 0}, {width, height}, 0.04f, Color::FromBytes(120, 186, 84)).Untinted()};
    // Every second of eight columns is lightened: i = 0, 2, 4, 6 puts the centres at 1/16, 5/16,
    // 9/16 and 13/16 of the width. The first stripe touches the left edge and the last eighth
    // stays dark.
    for (int i = 0; i < 8; i += 2) {
        const float x = ground.left + width * (static_cast<float>(i) + 0.5f) / 8.0f;
        meadow.push_back(
            Shape::Box({x, 0.0f}, {width / 8.0f, height}, Color::FromBytes(132, 196, 94)).Untinted());
    }
    // Thirteen posts make twelve gaps, with one post on each corner. A post reaches from 0.15
    // inside the edge to 0.35 outside, which stays within the 0.6 border of darker grass.
    for (int i = 0; i <= 12; ++i) {
        const float x = ground.left + width * static_cast<float>(i) / 12.0f;
        meadow.push_back(
            Shape::Box({x, ground.top + 0.1f}, {0.16f, 0.5f}, kWood).WithOutline(kInk, 0.02f).Untinted());
        meadow.push_back(
            Shape::Box({x, ground.bottom - 0.1f}, {0.16f, 0.5f}, kWood).WithOutline(kInk, 0.02f).Untinted());
    }
    // The side posts have width and height swapped so that they too stick outward across the edge.
    for (int i = 0; i <= 6; ++i) {
        const float y = ground.bottom + height * static_cast<float>(i) / 6.0f;
        meadow.push_back(
            Shape::Box({ground.left - 0.1f, y}, {0.5f, 0.16f}, kWood).WithOutline(kInk, 0.02f).Untinted());
        meadow.push_back(
            Shape::Box({ground.right + 0.1f, y}, {0.5f, 0.16f}, kWood).WithOutline(kInk, 0.02f).Untinted());
    }
    // The rails are added after the posts so that they run across them, through the posts' centres
    // 0.1 outside the ground.
    meadow.push_back(
        Shape::Line({{ground.left, ground.top + 0.1f}, {ground.right, ground.top + 0.1f}}, 0.09f, kWoodDark)
            .Untinted());
    meadow.push_back(Shape::Line({{ground.left, ground.bottom - 0.1f}, {ground.right, ground.bottom - 0.1f}},
                                 0.09f, kWoodDark)
                         .Untinted());
    meadow.push_back(
        Shape::Line({{ground.left - 0.1f, ground.bottom}, {ground.left - 0.1f, ground.top}}, 0.09f, kWoodDark)
            .Untinted());
    meadow.push_back(Shape::Line({{ground.right + 0.1f, ground.bottom}, {ground.right + 0.1f, ground.top}},
                                 0.09f, kWoodDark)
                         .Untinted());
    sprites.Register("HammerMeadow", Drawing{meadow, {width + 1.2f, height + 1.2f}});
}

}  // namespace minigames
