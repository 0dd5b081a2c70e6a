/*
 * Builds the board's pictures from simple shapes in code and registers each under the name that
 * other code asks for it by. Within a drawing the list order is the paint order: shadows and bases
 * come first, details later. Shapes marked Untinted keep their own colour, while the others take
 * the tint of whoever shows the sprite, so one white drawing can serve for every seat or cell
 * colour. Coordinates are centred on the sprite's origin with y upwards; boxes and ellipses are
 * given by full size, circles by radius.
 */
#include "modes/board/BoardSprites.h"

#include "engine/render/SpriteLibrary.h"
#include "modes/board/BoardBonusSprites.h"

namespace modes {

namespace {

using engine::Color;
using engine::Drawing;
using engine::Shape;

// The palette shared by the drawings below. White is the fill for parts meant to be tinted, since
// it adds no colour of its own; ink serves for outlines, eyes and, with a lower alpha, soft
// shadows.
const Color kInk = Color::FromBytes(40, 30, 50);
const Color kWhite = Color::White();
const Color kGold = Color::FromBytes(255, 204, 51);
const Color kWood = Color::FromBytes(150, 98, 52);
const Color kWoodDark = Color::FromBytes(104, 64, 34);

// Each ground is collected in a vector, with the base box first and the details pushed after it,
// so a detail put in before the base would be hidden. Everything is Untinted, which keeps the
// landscape colours fixed. A base of 44 by 26 centred on the origin covers x from -22 to 22 and y
// from -13 to 13.
void RegisterGrounds(engine::SpriteLibrary& sprites) {
    // The meadow: grass with lighter patches and a few flowers.
    std::vector<Shape> meadow = {
        Shape::Box({0, 0}, {44.0f, 26.0f}, Color::FromBytes(98, 170, 84)).Untinted()};
    const glm::vec2 patches[] = {{-6, 3}, {5, -3}, {0, 4.5f}, {-3, -4}, {8, 3}, {-9, -5}};
    for (glm::vec2 at : patches) {
        meadow.push_back(Shape::Ellipse(at, {4.0f, 2.2f}, Color::FromBytes(118, 188, 98)).Untinted());
    }
    // Four of the flowers sit out towards the corners, near x 11 and y 6, and two lie near the
    // middle.
    const glm::vec2 flowers[] = {{-11, 5.8f}, {11, -6}, {-10.5f, -6}, {10.8f, 6}, {3, 2.2f}, {-2, -2.2f}};
    for (glm::vec2 at : flowers) {
        meadow.push_back(Shape::Star(at, 0.22f, 0.1f, Color::FromBytes(255, 240, 150)).Untinted());
    }
    // The size given here repeats that of the base box; change the two together.
    sprites.Register("BoardMeadow", Drawing{meadow, {44.0f, 26.0f}});
    // The canyon: warm sand with darker rock bands.
    std::vector<Shape> canyon = {
        Shape::Box({0, 0}, {44.0f, 26.0f}, Color::FromBytes(222, 170, 110)).Untinted()};
    // Each rock is two ellipses: a wide band and a smaller, darker one shifted up and to the
    // right. For the rock at (5, -2.2) the dark one is centred on (5.3, -2.0) and stays inside the
    // band.
    const glm::vec2 rocks[] = {{-5, 2.2f}, {5, -2.2f}, {-6, -2.6f}, {6, 2.6f}, {-11, 0}, {11, 0}};
    for (glm::vec2 at : rocks) {
        canyon.push_back(Shape::Ellipse(at, {3.2f, 1.6f}, Color::FromBytes(196, 140, 88)).Untinted());
        canyon.push_back(
            Shape::Ellipse(at + glm::vec2(0.3f, 0.2f), {1.6f, 0.7f}, Color::FromBytes(176, 118, 72))
                .Untinted());
    }
    sprites.Register("BoardCanyon", Drawing{canyon, {44.0f, 26.0f}});
}

// Cells and signs are separate sprites, so a sign can be laid on a cell and tinted independently.
// The signs are all white and tintable, and stay within about 0.3 of the centre so that they fit
// on a stone of radius 0.5.
void RegisterCells(engine::SpriteLibrary& sprites) {
    // A cell: a tinted stone with a rim; the flash is a bright ring laid over it.
    sprites.Register("BoardCell",
                     Drawing{{Shape::Circle({0, -0.05f}, 0.5f, kInk.WithAlpha(0.35f)).Untinted(),
                              Shape::Circle({0, 0}, 0.5f, kWhite).WithOutline(kInk, 0.05f),
                              Shape::Circle({-0.12f, 0.14f}, 0.18f, kWhite.WithAlpha(0.3f)).Untinted()},
                             {1.0f, 1.0f}});
    // The radius of 0.56 is larger than the stone's 0.5, so the flash shows around the rim instead
    // of covering the cell.
    sprites.Register("BoardCellFlash", Drawing{{Shape::Ring({0, 0}, 0.56f, 0.12f, kWhite)}, {1.0f, 1.0f}});
    // The two circles reach x = 0.09 + 0.11 = 0.2 on each side, the same as the triangle's top
    // corners, so the sides of the heart join without a step.
    sprites.Register(
        "BoardSignHeart",
        Drawing{{Shape::Circle({-0.09f, 0.05f}, 0.11f, kWhite), Shape::Circle({0.09f, 0.05f}, 0.11f, kWhite),
                 Shape::Polygon({{-0.2f, 0.02f}, {0.2f, 0.02f}, {0, -0.2f}}, kWhite)}});
    // A ring for the bow, a box for the shaft and a small box for the tooth. The tooth's top at y
    // -0.01 lies inside the shaft, whose lower edge is at -0.03, so no gap shows.
    sprites.Register("BoardSignKey", Drawing{{Shape::Ring({-0.1f, 0}, 0.12f, 0.06f, kWhite),
                                              Shape::Box({0.08f, 0}, {0.24f, 0.06f}, kWhite),
                                              Shape::Box({0.16f, -0.06f}, {0.04f, 0.1f}, kWhite)}});
    sprites.Register("BoardSignStar", Drawing{{Shape::Star({0, 0}, 0.22f, 0.1f, kWhite)}});
    // The fuse starts just inside the round body and ends near the small star that stands for its
    // spark.
    sprites.Register("BoardSignBomb", Drawing{{Shape::Circle({0, -0.03f}, 0.16f, kWhite),
                                               Shape::Line({{0.08f, 0.1f}, {0.16f, 0.2f}}, 0.04f, kWhite),
                                               Shape::Star({0.18f, 0.22f}, 0.07f, 0.03f, kWhite)}});
    sprites.Register("BoardSignTrap", Drawing{{Shape::Ring({0, 0}, 0.2f, 0.05f, kWhite),
                                               Shape::Circle({0, 0}, 0.07f, kWhite)}});
    // The ring sets this sign apart from the plain star sign, and its star is smaller so that it
    // fits inside.
    sprites.Register("BoardSignChest", Drawing{{Shape::Ring({0, 0}, 0.24f, 0.06f, kWhite),
                                                Shape::Star({0, 0}, 0.14f, 0.07f, kWhite)}});
}

// Pawn drawings share one origin with the hats and are tinted by seat. The hands are listed before
// the body, so the body covers their inner edges. The eyes at y 0.12 mark the front, which is why
// the pawn must be drawn facing +y for its rotation to look right.
void RegisterPawns(engine::SpriteLibrary& sprites) {
    // A pawn from above, facing +y: a round body in the seat colour, two hands and a face.
    sprites.Register("BoardPawn",
                     Drawing{{Shape::Circle({0, -0.03f}, 0.3f, kInk.WithAlpha(0.3f)).Untinted(),
                              Shape::Circle({-0.24f, 0.1f}, 0.08f, kWhite).WithOutline(kInk, 0.03f),
                              Shape::Circle({0.24f, 0.1f}, 0.08f, kWhite).WithOutline(kInk, 0.03f),
                              Shape::Circle({0, 0}, 0.26f, kWhite).WithOutline(kInk, 0.04f),
                              Shape::Circle({-0.08f, 0.12f}, 0.035f, kInk).Untinted(),
                              Shape::Circle({0.08f, 0.12f}, 0.035f, kInk).Untinted()},
                             {0.7f, 0.7f}});
    // The body is flattened to 0.62 by 0.36, and the round eyes become two slanted strokes. Only
    // the body takes the seat colour.
    sprites.Register("BoardPawnFallen",
                     Drawing{{Shape::Ellipse({0, 0}, {0.62f, 0.36f}, kWhite).WithOutline(kInk, 0.04f),
                              Shape::Line({{-0.1f, 0.02f}, {-0.03f, -0.04f}}, 0.03f, kInk).Untinted(),
                              Shape::Line({{0.03f, 0.02f}, {0.1f, -0.04f}}, 0.03f, kInk).Untinted()}});
    // Hats, drawn over the pawn and never turned with it.
    sprites.Register(
        "BoardHat1",
        Drawing{{Shape::Ellipse({0, 0.12f}, {0.5f, 0.16f}, kInk).Untinted(),
                 Shape::RoundedBox({0, 0.26f}, {0.3f, 0.26f}, 0.3f, kInk).Untinted(),
                 Shape::Box({0, 0.17f}, {0.3f, 0.05f}, Color::FromBytes(220, 60, 60)).Untinted()}});
    // The fourth point dips to y 0.12 between two peaks at 0.26, which makes the outline concave.
    // The order of the points matters, as they are joined in turn.
    sprites.Register(
        "BoardHat2",
        Drawing{{Shape::Polygon({{-0.22f, 0.08f}, {0.22f, 0.08f}, {0.1f, 0.26f}, {0, 0.12f}, {-0.1f, 0.26f}},
                                kGold)
                     .WithOutline(kInk, 0.025f)
                     .Untinted()}});
    // The white ball is centred on the cone's tip at (0, 0.46); move both together.
    sprites.Register(
        "BoardHat3",
        Drawing{{Shape::Polygon({{-0.2f, 0.08f}, {0.2f, 0.08f}, {0, 0.46f}}, Color::FromBytes(90, 120, 230))
                     .WithOutline(kInk, 0.025f)
                     .Untinted(),
                 Shape::Circle({0, 0.46f}, 0.05f, kWhite).Untinted()}});
    // Neither star is Untinted, so the colour of whoever shows the blast still affects it. The
    // smaller yellow star comes second and forms the bright core.
    sprites.Register("BoardBlast",
                     Drawing{{Shape::Star({0, 0}, 0.7f, 0.35f, Color::FromBytes(255, 150, 40)),
                              Shape::Star({0, 0}, 0.42f, 0.2f, Color::FromBytes(255, 230, 90))}});
    sprites.Register("BoardSparkle", Drawing{{Shape::Star({0, 0}, 0.3f, 0.1f, kWhite),
                                              Shape::Star({0.3f, 0.2f}, 0.14f, 0.05f, kWhite)}});
}

// The chest is split into a body and two alternative lids drawn around the same origin, so opening
// it needs only a change of lid sprite and no move.
void RegisterProps(engine::SpriteLibrary& sprites) {
    sprites.Register(
        "BoardChest",
        Drawing{
            {Shape::RoundedBox({0, -0.1f}, {1.0f, 0.62f}, 0.15f, kWood).WithOutline(kInk, 0.05f).Untinted(),
             Shape::Box({0, -0.1f}, {1.0f, 0.08f}, kWoodDark).Untinted(),
             Shape::Box({-0.34f, -0.1f}, {0.08f, 0.62f}, kGold).Untinted(),
             Shape::Box({0.34f, -0.1f}, {0.08f, 0.62f}, kGold).Untinted()},
            {1.1f, 1.1f}});
    // The closed lid spans y 0.13 to 0.47 and the body ends at 0.21, so they overlap by 0.08 and
    // no ground shows between them.
    sprites.Register(
        "BoardChestLid",
        Drawing{
            {Shape::RoundedBox({0, 0.3f}, {1.04f, 0.34f}, 0.4f, kWoodDark)
                 .WithOutline(kInk, 0.05f)
                 .Untinted(),
             Shape::RoundedBox({0, 0.16f}, {0.16f, 0.2f}, 0.3f, kGold).WithOutline(kInk, 0.03f).Untinted()}});
    // The raised lid starts at y 0.4, clear of the body's top at 0.21. The gold ellipse, from 0.09
    // to 0.31, fills part of that gap as the contents.
    sprites.Register(
        "BoardChestOpenLid",
        Drawing{
            {Shape::RoundedBox({0, 0.5f}, {1.04f, 0.2f}, 0.4f, kWoodDark).WithOutline(kInk, 0.05f).Untinted(),
             Shape::Ellipse({0, 0.2f}, {0.8f, 0.22f}, kGold).Untinted()}});
    // Both shapes are partly transparent, so whatever lies behind the glow still shows through.
    sprites.Register("BoardChestGlow",
                     Drawing{{Shape::Circle({0, 0.3f}, 0.9f, kGold.WithAlpha(0.35f)).Untinted(),
                              Shape::Star({0, 0.5f}, 0.5f, 0.2f, kGold.WithAlpha(0.8f)).Untinted()}});
    // The fourth byte of the base colour is its alpha: 170 of 255 lets the ground show through.
    // The cross is listed last and stands between the two stones.
    sprites.Register(
        "BoardCemetery",
        Drawing{{Shape::Ellipse({0, -0.2f}, {2.4f, 1.1f}, Color::FromBytes(92, 84, 110, 170)).Untinted(),
                 Shape::RoundedBox({-0.6f, 0.2f}, {0.5f, 0.7f}, 0.5f, Color::FromBytes(170, 170, 186))
                     .WithOutline(kInk, 0.04f)
                     .Untinted(),
                 Shape::RoundedBox({0.6f, 0.2f}, {0.5f, 0.7f}, 0.5f, Color::FromBytes(170, 170, 186))
                     .WithOutline(kInk, 0.04f)
                     .Untinted(),
                 Shape::Box({0, 0.1f}, {0.1f, 0.7f}, Color::FromBytes(150, 150, 166)).Untinted(),
                 Shape::Box({0, 0.26f}, {0.4f, 0.1f}, Color::FromBytes(150, 150, 166)).Untinted()},
                {2.4f, 1.6f}});
    // The face is left blank, without pips, and its body can be tinted.
    sprites.Register(
        "BoardDie", Drawing{{Shape::RoundedBox({0, 0}, {1.0f, 1.0f}, 0.25f, kWhite).WithOutline(kInk, 0.05f)},
                            {1.0f, 1.0f}});
}

}  // namespace

// The groups registered from this file use different names, so none of them replaces a drawing of
// another.
void RegisterBoardSprites(engine::SpriteLibrary& sprites) {
    RegisterGrounds(sprites);
    RegisterCells(sprites);
    RegisterPawns(sprites);
    RegisterProps(sprites);
    RegisterBoardBonusSprites(sprites);
}

}  // namespace modes
