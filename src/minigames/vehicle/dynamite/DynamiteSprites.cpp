/*
 * Draws the art of the dynamite round from plain shapes and registers each drawing under the name
 * that scene code looks it up by. Shapes are listed back to front, so shadows and bases come first
 * and details last. Untinted() shapes keep their own colours, while the rest take the tint of the
 * renderer, which is how one thrower drawing serves every seat. Props and ground are untinted
 * apart from the puff, whose drawing comes from PuffDrawing().
 */
#include "minigames/vehicle/dynamite/DynamiteSprites.h"

#include <cmath>

#include "engine/render/SpriteLibrary.h"
#include "minigames/common/PooledBurst.h"

namespace minigames {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

const Color kInk = Color::FromBytes(40, 30, 50);
const Color kLeather = Color::FromBytes(140, 90, 50);
const Color kLeatherDark = Color::FromBytes(100, 62, 35);
const Color kSkin = Color::FromBytes(250, 210, 170);
// White lets the seat's colour through in full; this grey keeps about three quarters of it (190 of
// 255), which sets the arms off from the shirt.
const Color kShade = Color::FromBytes(190, 190, 190);  // tinted: a darker shade of the seat's colour

// Body and head are separate sprites because they turn separately. They are drawn facing opposite
// ways, +y for the body and -y for the head, so code that rotates them must allow for half a turn
// between the two.
void RegisterThrower(engine::SpriteLibrary& sprites) {
    // Shoulders and arms from above, facing +y; the shirt takes the seat's colour.
    sprites.Register(
        "ThrowBody",
        Drawing{{Shape::Ellipse({0.0f, -0.04f}, {1.05f, 0.62f}, Color::FromBytes(0, 0, 0, 45)).Untinted(),
                 Shape::Capsule({-0.42f, 0.0f}, {-0.42f, 0.32f}, 0.2f, kShade).WithOutline(kInk, 0.035f),
                 Shape::Capsule({0.42f, 0.0f}, {0.42f, 0.32f}, 0.2f, kShade).WithOutline(kInk, 0.035f),
                 Shape::Circle({-0.42f, 0.36f}, 0.09f, kSkin).WithOutline(kInk, 0.03f).Untinted(),
                 Shape::Circle({0.42f, 0.36f}, 0.09f, kSkin).WithOutline(kInk, 0.03f).Untinted(),
                 Shape::Ellipse({0.0f, -0.05f}, {0.92f, 0.5f}, Color::White()).WithOutline(kInk, 0.045f),
                 Shape::Polygon({{-0.16f, 0.2f}, {0.16f, 0.2f}, {0.0f, 0.02f}}, kLeather).Untinted()},
                {1.1f, 0.8f}});
    // A cowboy hat from above, facing -y (the head turns on its own): the brim, the band in the
    // seat's colour, the crown with its dent, and the nose peeking out in front.
    sprites.Register(
        "ThrowHead",
        Drawing{{Shape::Circle({0.0f, -0.3f}, 0.07f, kSkin).WithOutline(kInk, 0.025f).Untinted(),
                 Shape::Ellipse({0.0f, 0.0f}, {0.7f, 0.6f}, kLeather).WithOutline(kInk, 0.04f).Untinted(),
                 Shape::Ellipse({0.0f, 0.02f}, {0.42f, 0.36f}, Color::White()).WithOutline(kInk, 0.03f),
                 Shape::Ellipse({0.0f, 0.02f}, {0.34f, 0.28f}, kLeatherDark).Untinted(),
                 Shape::Capsule({0.0f, -0.05f}, {0.0f, 0.1f}, 0.06f, kLeather).Untinted()},
                {0.7f, 0.7f}});
}

void RegisterProps(engine::SpriteLibrary& sprites) {
    const Color red = Color::FromBytes(215, 45, 40);
    const Color band = Color::FromBytes(245, 225, 170);
    // The middle stick is painted after its neighbours and overlaps them. Its top lies at 0.02 +
    // 0.25 = 0.27, exactly where the fuse line begins, so moving or resizing the stick means
    // moving the fuse and the spark star too.
    sprites.Register(
        "ThrowDynamite",
        Drawing{
            {Shape::RoundedBox({-0.11f, 0.0f}, {0.12f, 0.46f}, 0.4f, red)
                 .WithOutline(kInk, 0.025f)
                 .Untinted(),
             Shape::RoundedBox({0.11f, 0.0f}, {0.12f, 0.46f}, 0.4f, red).WithOutline(kInk, 0.025f).Untinted(),
             Shape::RoundedBox({0.0f, 0.02f}, {0.12f, 0.5f}, 0.4f, red).WithOutline(kInk, 0.025f).Untinted(),
             Shape::Box({0.0f, 0.0f}, {0.36f, 0.06f}, band).Untinted(),
             Shape::Line({{0.0f, 0.27f}, {0.05f, 0.33f}, {0.01f, 0.38f}}, 0.03f, kInk).Untinted(),
             Shape::Star({0.01f, 0.4f}, 0.09f, 0.035f, Color::FromBytes(255, 200, 40)).Untinted()}});
    sprites.Register("ThrowPuff", PuffDrawing());
    std::vector<Shape> scorch = {
        Shape::Ellipse({0, 0}, {1.1f, 1.0f}, Color::FromBytes(60, 45, 40, 150)).Untinted(),
        Shape::Ellipse({0, 0}, {0.6f, 0.55f}, Color::FromBytes(40, 30, 30, 170)).Untinted()};
    for (int i = 0; i < 6; ++i) {
        // Six rays, 60 degrees apart, run from the rim of the inner ellipse (half of 0.6 is 0.3)
        // to the wide radius of the outer one (half of 1.1 is 0.55). For i = 1 the ray goes from
        // about (0.15, 0.26) to (0.28, 0.48). Longer rays would soon pass the 1.2 square given to
        // the drawing.
        const float angle = glm::radians(60.0f * static_cast<float>(i));
        scorch.push_back(Shape::Line({{0.3f * std::cos(angle), 0.3f * std::sin(angle)},
                                      {0.55f * std::cos(angle), 0.55f * std::sin(angle)}},
                                     0.05f, Color::FromBytes(50, 40, 35, 160))
                             .Untinted());
    }
    sprites.Register("ThrowScorch", Drawing{scorch, {1.2f, 1.2f}});
    sprites.Register(
        "ThrowBarrel",
        Drawing{{Shape::Circle({0.05f, -0.05f}, 0.42f, Color::FromBytes(0, 0, 0, 45)).Untinted(),
                 Shape::Circle({0.0f, 0.0f}, 0.38f, kLeather).WithOutline(kInk, 0.04f).Untinted(),
                 Shape::Ring({0.0f, 0.0f}, 0.3f, 0.05f, Color::FromBytes(110, 110, 120)).Untinted(),
                 Shape::Circle({0.0f, 0.0f}, 0.08f, kLeatherDark).Untinted()}});
}

void RegisterGround(engine::SpriteLibrary& sprites) {
    const Color floor = Color::FromBytes(226, 176, 112);
    const Color crack = Color::FromBytes(196, 140, 84);
    const Color cliff = Color::FromBytes(170, 96, 60);
    // The floor lies on the larger cliff box and leaves a rim of 0.4 on each side: (16.6 - 15.8) /
    // 2 across and (9.2 - 8.4) / 2 upward. DynamiteGround() keeps its limits within this floor, so
    // the two change together.
    std::vector<Shape> ground = {Shape::RoundedBox({0, 0}, {16.6f, 9.2f}, 0.05f, cliff).Untinted(),
                                 Shape::RoundedBox({0, 0}, {15.8f, 8.4f}, 0.04f, floor).Untinted()};
    const std::vector<std::vector<glm::vec2>> cracks = {{{-6.5f, 3.0f}, {-5.6f, 2.4f}, {-5.9f, 1.7f}},
                                                        {{5.8f, -2.8f}, {5.0f, -2.2f}, {5.3f, -1.4f}},
                                                        {{-1.5f, -3.6f}, {-0.8f, -3.0f}, {-1.1f, -2.5f}},
                                                        {{2.0f, 3.5f}, {1.4f, 3.0f}, {1.9f, 2.6f}}};
    for (const auto& line : cracks) {
        ground.push_back(Shape::Line(line, 0.06f, crack).Untinted());
    }
    // The campfire ring in the middle, which everyone stands around.
    ground.push_back(Shape::Circle({0.0f, 0.2f}, 0.9f, Color::FromBytes(205, 155, 95)).Untinted());
    for (int i = 0; i < 10; ++i) {
        // Ten stones, 36 degrees apart, on a circle of 0.7 around (0, 0.2); i = 5 lands at (-0.7,
        // 0.2). With a radius of 0.16 they reach 0.86, still on the 0.9 disc beneath. Neighbouring
        // centres are about 0.43 apart, which leaves a gap between the stones.
        const float angle = glm::radians(36.0f * static_cast<float>(i));
        ground.push_back(Shape::Circle({0.7f * std::cos(angle), 0.2f + 0.7f * std::sin(angle)}, 0.16f,
                                       Color::FromBytes(140, 130, 125))
                             .WithOutline(kInk, 0.02f)
                             .Untinted());
    }
    // The two logs cross at (0, 0.2), the middle of the ring, and the flames come after them so
    // that they are painted on top.
    ground.push_back(Shape::Capsule({-0.35f, 0.0f}, {0.35f, 0.4f}, 0.14f, kLeatherDark).Untinted());
    ground.push_back(Shape::Capsule({-0.35f, 0.4f}, {0.35f, 0.0f}, 0.14f, kLeatherDark).Untinted());
    ground.push_back(Shape::Star({0.0f, 0.2f}, 0.36f, 0.18f, Color::FromBytes(255, 150, 40)).Untinted());
    ground.push_back(Shape::Star({0.0f, 0.2f}, 0.2f, 0.1f, Color::FromBytes(255, 230, 110)).Untinted());
    sprites.Register("ThrowArena", Drawing{ground, {16.6f, 9.2f}});
}

}  // namespace

// The three groups register different names and share no state, so their order does not matter.
void RegisterDynamiteSprites(engine::SpriteLibrary& sprites) {
    RegisterThrower(sprites);
    RegisterProps(sprites);
    RegisterGround(sprites);
}

}  // namespace minigames
