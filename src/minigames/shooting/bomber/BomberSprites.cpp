/*
 * Draws the bomber round's pictures from plain shapes and registers each one under the name by
 * which the round looks it up. Sizes come from kBomber, so the floor and the hazard squares follow
 * the tuning when the tile or the grid changes. Shapes are listed from the bottom up, so their
 * order in a list decides what covers what. Shapes marked Untinted keep the colours given here
 * whatever tint the renderer has.
 */
#include "minigames/shooting/bomber/BomberSprites.h"

#include <cmath>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "minigames/common/PooledBurst.h"
#include "minigames/shooting/bomber/BomberFloor.h"
#include "minigames/shooting/bomber/BomberTuning.h"

namespace minigames {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

const Color kInk = Color::FromBytes(40, 30, 50);
const Color kSkin = Color::FromBytes(250, 212, 172);
const Color kTileLight = Color::FromBytes(118, 122, 140);
const Color kTileDark = Color::FromBytes(100, 104, 122);

void RegisterFloor(engine::SpriteLibrary& sprites) {
    const float width = kBomber.tile * static_cast<float>(kBomber.columns);
    const float height = kBomber.tile * static_cast<float>(kBomber.rows);
    std::vector<Shape> floor = {
        Shape::Box({0.0f, 0.0f}, {width + 0.5f, height + 0.5f}, Color::FromBytes(70, 66, 84)).Untinted()};
    for (int tile = 0; tile < kBomber.columns * kBomber.rows; ++tile) {
        const glm::vec2 at = BomberFloor::CentreOf(tile);
        // Column plus row gives the checkerboard: tile 8 is column 1, row 1, so its sum of 2 is
        // even and it is light, while tile 9 beside it is dark.
        const bool light = (tile % kBomber.columns + tile / kBomber.columns) % 2 == 0;
        // Each square is 0.08 smaller than its tile, so the base plate shows through as a thin
        // joint.
        floor.push_back(
            Shape::RoundedBox(at, glm::vec2(kBomber.tile - 0.08f), 0.12f, light ? kTileLight : kTileDark)
                .Untinted());
        floor.push_back(
            Shape::Circle(at + glm::vec2(0.55f, 0.55f), 0.05f, Color::FromBytes(84, 88, 104)).Untinted());
        floor.push_back(
            Shape::Circle(at - glm::vec2(0.55f, 0.55f), 0.05f, Color::FromBytes(84, 88, 104)).Untinted());
    }
    sprites.Register("BomberFloor", Drawing{floor, {width + 0.5f, height + 0.5f}});
}

void RegisterFigure(engine::SpriteLibrary& sprites) {
    // A figure from above, facing +y: a round suit in the seat's colour, hands out front, the head
    // with a visor.
    sprites.Register(
        "BomberFigure",
        Drawing{
            {Shape::Ellipse({0.04f, -0.06f}, {0.84f, 0.74f}, Color::Black().WithAlpha(0.25f)).Untinted(),
             Shape::Circle({-0.3f, 0.22f}, 0.11f, kSkin).WithOutline(kInk, 0.03f).Untinted(),
             Shape::Circle({0.3f, 0.22f}, 0.11f, kSkin).WithOutline(kInk, 0.03f).Untinted(),
             Shape::Ellipse({0.0f, 0.0f}, {0.78f, 0.66f}, Color::White()).WithOutline(kInk, 0.05f),
             Shape::Circle({0.0f, 0.02f}, 0.24f, kSkin).WithOutline(kInk, 0.035f).Untinted(),
             Shape::RoundedBox({0.0f, 0.14f}, {0.3f, 0.1f}, 0.5f, Color::FromBytes(60, 70, 90)).Untinted()},
            {0.9f, 0.9f}});
}

void RegisterHazards(engine::SpriteLibrary& sprites) {
    // At 1.66 the hazard square fits inside the 1.72 tile square, so a rim of the tile stays
    // visible round it.
    const float size = kBomber.tile - 0.14f;
    const Color stripe = Color::FromBytes(40, 30, 30);
    std::vector<Shape> warning = {
        Shape::RoundedBox({0.0f, 0.0f}, {size, size}, 0.12f, Color::FromBytes(240, 80, 40)).Untinted()};
    // Five slanted stripes, centred from -0.56 to 0.56, reach 0.76 at their ends and so stay
    // inside the square's half width of 0.83.
    for (int i = -2; i <= 2; ++i) {
        const float x = 0.28f * static_cast<float>(i);
        warning.push_back(Shape::Line({{x - 0.2f, -0.2f}, {x + 0.2f, 0.2f}}, 0.12f, stripe).Untinted());
    }
    warning.push_back(
        Shape::Ring({0.0f, 0.0f}, size * 0.36f, 0.07f, Color::FromBytes(255, 220, 90)).Untinted());
    sprites.Register("BomberWarning", Drawing{warning, {size, size}});
    sprites.Register(
        "BomberBlast",
        Drawing{
            {Shape::RoundedBox({0.0f, 0.0f}, {size, size}, 0.3f, Color::FromBytes(255, 170, 40, 230))
                 .Untinted(),
             Shape::Star({0.0f, 0.0f}, size * 0.5f, size * 0.25f, Color::FromBytes(255, 236, 140)).Untinted(),
             Shape::Circle({0.0f, 0.0f}, size * 0.18f, Color::White()).Untinted()},
            {size, size}});
    sprites.Register("BomberPuff", PuffDrawing());
    std::vector<Shape> scorch = {
        Shape::Ellipse({0, 0}, {1.1f, 1.0f}, Color::FromBytes(40, 34, 40, 160)).Untinted(),
        Shape::Ellipse({0, 0}, {0.6f, 0.55f}, Color::FromBytes(30, 24, 30, 180)).Untinted()};
    // Six streaks, 60 degrees apart from 15 to 315, run from the inner burn out past the edge of
    // the larger one.
    for (int i = 0; i < 6; ++i) {
        const float angle = glm::radians(60.0f * static_cast<float>(i) + 15.0f);
        scorch.push_back(Shape::Line({{0.3f * std::cos(angle), 0.3f * std::sin(angle)},
                                      {0.58f * std::cos(angle), 0.58f * std::sin(angle)}},
                                     0.05f, Color::FromBytes(40, 34, 40, 160))
                             .Untinted());
    }
    sprites.Register("BomberScorch", Drawing{scorch, {1.2f, 1.2f}});
}

}  // namespace

void RegisterBomberSprites(engine::SpriteLibrary& sprites) {
    RegisterFloor(sprites);
    RegisterFigure(sprites);
    RegisterHazards(sprites);
}

}  // namespace minigames
