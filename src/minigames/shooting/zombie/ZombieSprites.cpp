/*
 * Draws the round's pictures from simple shapes in code and registers each under a name.
 * RegisterZombieSprites is the way in and runs two groups, the figures with their smoke puff and
 * then the graveyard. Other code finds a drawing by its name alone, as ZombieScene does with
 * ZombieGround and ZombieStone, so a name changed here must change there too. Shapes are listed
 * from back to front, and those marked Untinted keep their own colour when a sprite is tinted.
 */
#include "minigames/shooting/zombie/ZombieSprites.h"

#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "minigames/common/PooledBurst.h"

namespace minigames {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

// The outline colour of the figures, the hole and the tombstone, which keeps them in one style;
// the ground has no outlines.
const Color kInk = Color::FromBytes(36, 30, 44);
const Color kSkin = Color::FromBytes(250, 212, 172);
// Used for the zombie's arms and head; the darker shade below makes the patch on its head.
const Color kRot = Color::FromBytes(140, 190, 110);
const Color kRotDark = Color::FromBytes(96, 140, 76);
const Color kStone = Color::FromBytes(150, 150, 160);
const Color kEarth = Color::FromBytes(74, 56, 44);

// In each of the two figures exactly one shape lacks Untinted, the hunter's white body and the
// walker's shirt, so a seat's colour shows there while skin, tools and shadow stay as drawn. Both
// face +y, which matches the stick steering, where zero degrees means up; turning a drawing would
// need an offset in that steering.
void RegisterFigures(engine::SpriteLibrary& sprites) {
    // A figure from above, facing +y, the vacuum's tank on its back and the nozzle in its hands.
    sprites.Register(
        "ZombieHunter",
        Drawing{{Shape::Ellipse({0.04f, -0.06f}, {0.84f, 0.7f}, Color::Black().WithAlpha(0.25f)).Untinted(),
                 Shape::RoundedBox({0.0f, -0.3f}, {0.44f, 0.26f}, 0.4f, Color::FromBytes(120, 124, 136))
                     .WithOutline(kInk, 0.03f)
                     .Untinted(),
                 Shape::Ellipse({0.0f, 0.0f}, {0.76f, 0.56f}, Color::White()).WithOutline(kInk, 0.05f),
                 Shape::Box({0.0f, 0.36f}, {0.1f, 0.32f}, Color::FromBytes(80, 84, 96))
                     .WithOutline(kInk, 0.02f)
                     .Untinted(),
                 Shape::Circle({-0.2f, 0.24f}, 0.09f, kSkin).WithOutline(kInk, 0.025f).Untinted(),
                 Shape::Circle({0.2f, 0.24f}, 0.09f, kSkin).WithOutline(kInk, 0.025f).Untinted(),
                 Shape::Circle({0.0f, 0.0f}, 0.22f, kSkin).WithOutline(kInk, 0.035f).Untinted()},
                {0.9f, 1.1f}});
    // A zombie from above, facing +y: ragged shirt (tinted for a caught seat's zombie), green arms
    // reaching forward, a green head.
    sprites.Register(
        "ZombieWalker",
        Drawing{
            {Shape::Ellipse({0.04f, -0.06f}, {0.84f, 0.7f}, Color::Black().WithAlpha(0.25f)).Untinted(),
             Shape::Capsule({-0.24f, 0.05f}, {-0.24f, 0.42f}, 0.08f, kRot)
                 .WithOutline(kInk, 0.025f)
                 .Untinted(),
             Shape::Capsule({0.24f, 0.05f}, {0.24f, 0.42f}, 0.08f, kRot).WithOutline(kInk, 0.025f).Untinted(),
             Shape::Polygon({{-0.38f, -0.12f},
                             {-0.3f, 0.16f},
                             {0.3f, 0.16f},
                             {0.38f, -0.12f},
                             {0.2f, -0.26f},
                             {0.08f, -0.16f},
                             {-0.06f, -0.28f},
                             {-0.22f, -0.18f}},
                            Color::FromBytes(170, 160, 150))
                 .WithOutline(kInk, 0.04f),
             Shape::Circle({0.0f, 0.0f}, 0.21f, kRot).WithOutline(kInk, 0.035f).Untinted(),
             Shape::Circle({-0.07f, 0.08f}, 0.035f, Color::FromBytes(250, 240, 120)).Untinted(),
             Shape::Circle({0.07f, 0.08f}, 0.035f, Color::FromBytes(250, 240, 120)).Untinted(),
             Shape::Circle({0.06f, -0.08f}, 0.05f, kRotDark).Untinted()},
            {0.9f, 1.0f}});
    // The picture comes from the shared PuffDrawing, so a change to its look is made there and not
    // here.
    sprites.Register("ZombiePuff", PuffDrawing());
}

// Every shape in this group is Untinted, so tinting these sprites has no effect.
void RegisterGraveyard(engine::SpriteLibrary& sprites) {
    // The dark pit sits 0.04 below the centre of the earth, which leaves a rim of 0.22 above and
    // 0.14 below and gives the hole some depth. The two small circles are loose earth at its edge.
    sprites.Register(
        "ZombieHole",
        Drawing{{Shape::Ellipse({0.0f, 0.0f}, {1.3f, 1.0f}, kEarth).WithOutline(kInk, 0.04f).Untinted(),
                 Shape::Ellipse({0.0f, -0.04f}, {0.9f, 0.64f}, Color::FromBytes(24, 18, 16)).Untinted(),
                 Shape::Circle({0.58f, 0.2f}, 0.1f, kEarth).Untinted(),
                 Shape::Circle({-0.6f, -0.16f}, 0.08f, kEarth).Untinted()}});
    // The grey body is 0.8 by 0.5, the size of the collider in ZombieScene. The shadow is shifted
    // right and down and lies partly outside it, so it blocks nobody.
    sprites.Register(
        "ZombieStone",
        Drawing{
            {Shape::RoundedBox({0.06f, -0.08f}, {0.8f, 0.5f}, 0.4f, Color::Black().WithAlpha(0.25f))
                 .Untinted(),
             Shape::RoundedBox({0.0f, 0.0f}, {0.8f, 0.5f}, 0.4f, kStone).WithOutline(kInk, 0.04f).Untinted(),
             Shape::Line({{-0.2f, 0.02f}, {0.2f, 0.02f}}, 0.05f, Color::FromBytes(110, 110, 120)).Untinted(),
             Shape::Line({{0.0f, -0.14f}, {0.0f, 0.16f}}, 0.05f, Color::FromBytes(110, 110, 120))
                 .Untinted()}});
    // Night grass with worn paths and a fence of dark hedges all round.
    std::vector<Shape> ground = {
        Shape::Box({0.0f, 0.0f}, {15.4f, 8.8f}, Color::FromBytes(58, 88, 62)).Untinted()};
    // Nine bushes per row, 1.75 apart: i = 0 gives x = -7, i = 4 gives 0 and i = 8 gives 7. Their
    // centres at 4.2 lie just outside the arena's half height of 4.1, so the hedge marks the
    // walls. The lower row is shifted by 0.8 so that the two rows do not mirror each other.
    for (int i = 0; i < 9; ++i) {
        const float x = -7.0f + 1.75f * static_cast<float>(i);
        ground.push_back(Shape::Circle({x, 4.2f}, 0.5f, Color::FromBytes(34, 56, 40)).Untinted());
        ground.push_back(Shape::Circle({x + 0.8f, -4.2f}, 0.5f, Color::FromBytes(34, 56, 40)).Untinted());
    }
    // The two paths cross at the origin, where the first hole opens, and share one colour, so the
    // crossing shows no seam. They reach 7.0 and 3.8 from the centre, a little short of the walls
    // at 7.4 and 4.1. They are added after the grass, which would otherwise cover them.
    ground.push_back(Shape::Box({0.0f, 0.0f}, {14.0f, 0.9f}, Color::FromBytes(88, 100, 76)).Untinted());
    ground.push_back(Shape::Box({0.0f, 0.0f}, {0.9f, 7.6f}, Color::FromBytes(88, 100, 76)).Untinted());
    // The size given here equals the grass box, so the two numbers have to change together.
    sprites.Register("ZombieGround", Drawing{ground, {15.4f, 8.8f}});
}

}  // namespace

// The two groups share no names or state, so their order does not matter.
void RegisterZombieSprites(engine::SpriteLibrary& sprites) {
    RegisterFigures(sprites);
    RegisterGraveyard(sprites);
}

}  // namespace minigames
