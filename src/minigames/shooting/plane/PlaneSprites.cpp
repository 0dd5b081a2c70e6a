/*
 * Draws the plane game's pictures from simple shapes and registers each under the name that the
 * scene's objects ask for. Two helpers build the aircraft in coordinates relative to their size,
 * and RegisterPlaneSprites composes the rest in plain units. Shapes are listed from back to front,
 * so their order matters. White parts take the colour a renderer gives them, while parts marked
 * Untinted keep their own, which lets one drawing serve every seat colour.
 */
#include "minigames/shooting/plane/PlaneSprites.h"

#include <cmath>

#include "engine/render/SpriteLibrary.h"
#include "minigames/common/PooledBurst.h"

namespace minigames {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

// Shared by both aircraft, so that outlines, canopies and propellers match.
const Color kInk = Color::FromBytes(30, 40, 60);
const Color kGlass = Color::FromBytes(170, 220, 250);
const Color kMetal = Color::FromBytes(200, 205, 215);

// A plane from above with its nose toward +x (`nose` 1) or -x (-1), `size` units long.
std::vector<Shape> PlaneShapes(float nose, float size, Color body) {
    // Only x is multiplied by the nose sign, which mirrors the plane instead of turning it; the
    // shapes are symmetric in y, so the result looks the same.
    auto p = [&](float x, float y) {
        return glm::vec2(x * nose * size, y * size);
    };
    // Wings and tail come first, so that the fuselage covers their roots, then the canopy and the
    // propeller. The wings reach 0.48 of the size to each side: at 1.3 that is about 0.62, inside
    // the drawing's half height of 0.65.
    return {
        Shape::Polygon({p(0.05f, 0.0f), p(-0.12f, 0.48f), p(-0.24f, 0.48f), p(-0.16f, 0.0f),
                        p(-0.24f, -0.48f), p(-0.12f, -0.48f)},
                       body)
            .WithOutline(kInk, 0.03f * size),
        Shape::Polygon({p(-0.36f, 0.0f), p(-0.46f, 0.2f), p(-0.5f, 0.2f), p(-0.46f, 0.0f), p(-0.5f, -0.2f),
                        p(-0.46f, -0.2f)},
                       body)
            .WithOutline(kInk, 0.025f * size),
        Shape::Capsule(p(-0.48f, 0.0f), p(0.42f, 0.0f), 0.16f * size, body).WithOutline(kInk, 0.03f * size),
        Shape::Ellipse(p(0.16f, 0.0f), {0.16f * size, 0.09f * size}, kGlass)
            .WithOutline(kInk, 0.02f * size)
            .Untinted(),
        Shape::Box(p(0.5f, 0.0f), {0.03f * size, 0.3f * size}, kMetal).Untinted(),
    };
}

// A target bomber from above, nose toward -x, `size` units across the wings: two engines, a
// wide wing with a roundel and a twin tail, so it never reads as one of the seats' fighters.
std::vector<Shape> BomberShapes(float size, Color body, Color mark) {
    // There is no nose sign here: the coordinates already face -x, the way a target flies in from
    // the right.
    auto p = [&](float x, float y) {
        return glm::vec2(x * size, y * size);
    };
    // The common outline scales with the bomber: 0.1 units at the size of 4 used below, and 0.06
    // for the roundels, which take 0.6 of it.
    const float w = 0.025f * size;
    // The fuselage follows the wing, tail and engines to cover their joints, and the roundels come
    // last to lie on top of the wing.
    return {
        Shape::Polygon(
            {p(-0.08f, 0.0f), p(0.06f, 0.5f), p(0.2f, 0.5f), p(0.14f, 0.0f), p(0.2f, -0.5f), p(0.06f, -0.5f)},
            body)
            .WithOutline(kInk, w),
        Shape::Polygon(
            {p(0.36f, 0.0f), p(0.44f, 0.2f), p(0.5f, 0.2f), p(0.47f, 0.0f), p(0.5f, -0.2f), p(0.44f, -0.2f)},
            body)
            .WithOutline(kInk, w),
        Shape::Capsule(p(-0.24f, 0.24f), p(0.1f, 0.24f), 0.1f * size, body).WithOutline(kInk, w),
        Shape::Capsule(p(-0.24f, -0.24f), p(0.1f, -0.24f), 0.1f * size, body).WithOutline(kInk, w),
        Shape::Box(p(-0.27f, 0.24f), {0.02f * size, 0.2f * size}, kMetal).Untinted(),
        Shape::Box(p(-0.27f, -0.24f), {0.02f * size, 0.2f * size}, kMetal).Untinted(),
        Shape::Capsule(p(-0.4f, 0.0f), p(0.48f, 0.0f), 0.18f * size, body).WithOutline(kInk, w),
        Shape::Ellipse(p(-0.3f, 0.0f), {0.12f * size, 0.1f * size}, kGlass).WithOutline(kInk, w).Untinted(),
        Shape::Circle(p(0.1f, 0.38f), 0.06f * size, mark).WithOutline(kInk, w * 0.6f).Untinted(),
        Shape::Circle(p(0.1f, -0.38f), 0.06f * size, mark).WithOutline(kInk, w * 0.6f).Untinted(),
    };
}

}  // namespace

void RegisterPlaneSprites(engine::SpriteLibrary& sprites) {
    // The body is white so that one sprite can be tinted for each seat.
    sprites.Register("SeatPlane", Drawing{PlaneShapes(1.0f, 1.3f, Color::White()), {1.4f, 1.3f}});
    // Under a seat's own plane, a pale ring marks it as a player's.
    sprites.Register("PlaneHalo",
                     Drawing{{Shape::Circle({0, 0}, 0.62f, Color::White().WithAlpha(0.28f)).Untinted(),
                              Shape::Ring({0, 0}, 0.66f, 0.05f, Color::White().WithAlpha(0.7f)).Untinted()}});
    sprites.Register(
        "TargetPlane",
        Drawing{BomberShapes(4.0f, Color::White(), Color::FromBytes(250, 250, 250)), {4.0f, 4.0f}});
    // The flash repeats the bomber's outline, size and canvas, so swapping the two sprites doesn't
    // shift the plane.
    std::vector<Shape> flash = BomberShapes(4.0f, Color::White(), Color::White());
    // Without this the white body would take the target's colour and the flash would hardly show.
    // The result is assigned back because the shapes already sit in the list.
    for (Shape& shape : flash) {
        shape = shape.Untinted();
    }
    sprites.Register("TargetPlaneFlash", Drawing{flash, {4.0f, 4.0f}});
    // The bullet lies along x about its own centre, so the gun's rotation given at the spawn turns
    // it without moving it.
    sprites.Register(
        "PlaneBullet",
        Drawing{
            {Shape::Capsule({-0.12f, 0.0f}, {0.12f, 0.0f}, 0.08f, Color::White()).WithOutline(kInk, 0.015f)},
            {0.34f, 0.1f}});
    // The two ellipses are 1.7 high, the same as the circle's diameter, so the stripes meet at its
    // top and bottom. The ropes end at -1.05, just inside the basket, whose lower edge at -1.3 is
    // also that of the 2.6 high canvas.
    sprites.Register(
        "PlaneBalloon",
        Drawing{
            {Shape::Line({{-0.3f, -0.6f}, {-0.2f, -1.05f}}, 0.04f, kInk).Untinted(),
             Shape::Line({{0.3f, -0.6f}, {0.2f, -1.05f}}, 0.04f, kInk).Untinted(),
             Shape::RoundedBox({0.0f, -1.15f}, {0.44f, 0.3f}, 0.3f, Color::FromBytes(150, 98, 52)).Untinted(),
             Shape::Circle({0.0f, 0.1f}, 0.85f, Color::FromBytes(240, 120, 80))
                 .WithOutline(kInk, 0.05f)
                 .Untinted(),
             Shape::Ellipse({0.0f, 0.1f}, {0.7f, 1.7f}, Color::FromBytes(255, 210, 90)).Untinted(),
             Shape::Ellipse({0.0f, 0.1f}, {0.24f, 1.7f}, Color::FromBytes(240, 120, 80)).Untinted()},
            {1.8f, 2.6f}});
    // The box fills the gaps between the three circles along the bottom.
    sprites.Register("PlaneCloud", Drawing{{Shape::Circle({-0.6f, 0.0f}, 0.55f, Color::White()),
                                            Shape::Circle({0.1f, 0.2f}, 0.75f, Color::White()),
                                            Shape::Circle({0.8f, -0.05f}, 0.5f, Color::White()),
                                            Shape::Box({0.1f, -0.25f}, {1.9f, 0.5f}, Color::White())},
                                           {2.6f, 1.6f}});
    sprites.Register("PlanePuff", PuffDrawing());
    // The sea far below, with its islands and the glints of waves.
    std::vector<Shape> sea = {Shape::Box({0, 0}, {17.0f, 10.0f}, Color::FromBytes(70, 150, 210)).Untinted()};
    // The islands go on after the water, which would otherwise hide them.
    const glm::vec2 islands[] = {{-5.0f, 2.5f}, {3.5f, -2.8f}, {6.0f, 2.0f}};
    for (glm::vec2 at : islands) {
        sea.push_back(Shape::Ellipse(at, {2.2f, 1.3f}, Color::FromBytes(236, 214, 150)).Untinted());
        // The grass is shifted up and to the right, so the beach is wider on the other side: 0.45
        // units on the left against 0.25 on the right.
        sea.push_back(Shape::Ellipse(at + glm::vec2(0.1f, 0.1f), {1.5f, 0.8f}, Color::FromBytes(110, 180, 90))
                          .Untinted());
    }
    // Multiplying the index by a fraction and keeping the part below 1 scatters the glints without
    // random numbers, so the sea looks the same each time. Glint 0 lies at (-8, -3.68), glint 1 at
    // about (1.89, -0.21). With 0.25 to each side they stay within x = -8.25 to 8.25, inside the
    // 17 unit canvas.
    for (int i = 0; i < 24; ++i) {
        const float x = -8.0f + 16.0f * std::fmod(static_cast<float>(i) * 0.618f, 1.0f);
        const float y = -4.6f + 9.2f * std::fmod(static_cast<float>(i) * 0.377f + 0.1f, 1.0f);
        sea.push_back(Shape::Line({{x - 0.25f, y}, {x, y + 0.08f}, {x + 0.25f, y}}, 0.05f,
                                  Color::FromBytes(160, 210, 240))
                          .Untinted());
    }
    sprites.Register("PlaneSea", Drawing{sea, {17.0f, 10.0f}});
}

}  // namespace minigames
