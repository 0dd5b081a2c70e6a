/*
 * Composes the paint round's pictures from simple shapes and registers each under the name that
 * sprite renderers ask for. Shapes later in a list are laid over earlier ones, which is why
 * shadows come first. White shapes left tintable take a seat's colour, while those marked Untinted
 * keep their own.
 */
#include "minigames/shooting/paint/PaintSprites.h"

#include <cmath>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace minigames {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

const Color kInk = Color::FromBytes(40, 30, 50);
const Color kMetal = Color::FromBytes(120, 124, 136);
const Color kMetalDark = Color::FromBytes(76, 80, 92);
const Color kWood = Color::FromBytes(176, 120, 66);
const Color kWoodDark = Color::FromBytes(126, 82, 42);
const Color kStraw = Color::FromBytes(236, 212, 140);

// A blob of paint: a body and drops thrown out round it, all white for the seat's tint.
Drawing Splash(float seed) {
    std::vector<Shape> shapes = {Shape::Circle({0.0f, 0.0f}, 0.2f, Color::White())};
    for (int i = 0; i < 7; ++i) {
        // Seven drops 0.9 radians apart span 5.4, which leaves a gap of about 0.88 before the full
        // turn, so they sit nearly evenly round the body.
        const float angle = seed + 0.9f * static_cast<float>(i);
        // The reach varies between 0.16 and 0.26, which keeps the blob from looking regular. It
        // depends on the seed and i alone, so a given seed always yields the same drawing.
        const float reach = 0.16f + 0.1f * std::fabs(std::sin(seed * 3.0f + static_cast<float>(i)));
        const glm::vec2 at{reach * std::cos(angle), reach * std::sin(angle)};
        // The remainder cycles the drop's radius through 0.06, 0.095 and 0.13.
        shapes.push_back(Shape::Circle(at, 0.06f + 0.035f * static_cast<float>(i % 3), Color::White()));
        // A small droplet on the same line from the middle, 1.7 times as far out, as if flung off
        // the larger one.
        shapes.push_back(Shape::Circle(at * 1.7f, 0.03f, Color::White()));
    }
    return Drawing{shapes, {0.8f, 0.8f}};
}

// A round target from above: rings round a bull, its face in `face` and its rim in `rim`.
Drawing Target(float radius, Color face, Color rim) {
    // The rings are shares of the radius, so all sizes keep the same proportions: at 0.85 the face
    // ends at 0.663 and the bull at 0.221. The shadow's offset and the outline's width are fixed
    // instead.
    return Drawing{{Shape::Circle({0.06f, -0.08f}, radius, Color::Black().WithAlpha(0.25f)).Untinted(),
                    Shape::Circle({0.0f, 0.0f}, radius, rim).WithOutline(kInk, 0.05f).Untinted(),
                    Shape::Circle({0.0f, 0.0f}, radius * 0.78f, face).Untinted(),
                    Shape::Ring({0.0f, 0.0f}, radius * 0.56f, radius * 0.1f, rim).Untinted(),
                    Shape::Circle({0.0f, 0.0f}, radius * 0.26f, rim).Untinted(),
                    Shape::Circle({0.0f, 0.0f}, radius * 0.1f, face).Untinted()},
                   {radius * 2.0f, radius * 2.0f}};
}

// Registers the gun, its stand and the ball. Each leaves one white part tintable (the gun's body,
// the stand's ring, the ball's disc); the metal and the highlights are Untinted so that the seat's
// colour does not cover them.
void RegisterGun(engine::SpriteLibrary& sprites) {
    // The marker gun from above, pointing +y: the grip and body take the seat's colour.
    sprites.Register(
        "PaintGun",
        Drawing{
            {Shape::RoundedBox({0.0f, 0.12f}, {0.44f, 0.7f}, 0.4f, Color::White()).WithOutline(kInk, 0.045f),
             Shape::Box({0.0f, 0.66f}, {0.14f, 0.5f}, kMetal).WithOutline(kInk, 0.03f).Untinted(),
             Shape::Box({0.0f, 0.9f}, {0.2f, 0.08f}, kMetalDark).Untinted(),
             Shape::Circle({0.0f, -0.02f}, 0.2f, kMetalDark).WithOutline(kInk, 0.03f).Untinted(),
             Shape::Circle({-0.05f, 0.03f}, 0.06f, Color::White().WithAlpha(0.5f)).Untinted()},
            {0.6f, 1.9f}});
    // The swivel stand the gun turns on.
    sprites.Register(
        "PaintStand",
        Drawing{{Shape::Circle({0.04f, -0.06f}, 0.55f, Color::Black().WithAlpha(0.25f)).Untinted(),
                 Shape::Circle({0.0f, 0.0f}, 0.52f, kMetalDark).WithOutline(kInk, 0.05f).Untinted(),
                 Shape::Ring({0.0f, 0.0f}, 0.4f, 0.08f, Color::White()),
                 Shape::Circle({0.0f, 0.0f}, 0.12f, kMetal).Untinted()}});
    // A ball in flight and one waiting in the gun's row.
    sprites.Register(
        "PaintBall",
        Drawing{{Shape::Circle({0.0f, 0.0f}, 0.16f, Color::White()).WithOutline(kInk, 0.03f),
                 Shape::Circle({-0.05f, 0.05f}, 0.05f, Color::White().WithAlpha(0.7f)).Untinted()}});
}

void RegisterRange(engine::SpriteLibrary& sprites) {
    // The targets differ only in radius and colours; the radii 0.85, 0.6 and 0.4 make drawings
    // 1.7, 1.2 and 0.8 across.
    sprites.Register("PaintTargetLarge",
                     Target(0.85f, Color::FromBytes(245, 240, 228), Color::FromBytes(70, 130, 200)));
    sprites.Register("PaintTargetMedium",
                     Target(0.6f, Color::FromBytes(250, 236, 200), Color::FromBytes(226, 130, 40)));
    sprites.Register("PaintTargetSmall",
                     Target(0.4f, Color::FromBytes(255, 250, 236), Color::FromBytes(210, 40, 60)));
    // The planks cross from corner to corner of the dark panel: half of its 0.78 is the 0.39 in
    // their end points.
    sprites.Register(
        "PaintCrate",
        Drawing{{Shape::Box({0.06f, -0.08f}, {1.0f, 1.0f}, Color::Black().WithAlpha(0.25f)).Untinted(),
                 Shape::Box({0.0f, 0.0f}, {1.0f, 1.0f}, kWood).WithOutline(kInk, 0.05f).Untinted(),
                 Shape::Box({0.0f, 0.0f}, {0.78f, 0.78f}, kWoodDark).Untinted(),
                 Shape::Line({{-0.39f, -0.39f}, {0.39f, 0.39f}}, 0.12f, kWood).Untinted(),
                 Shape::Line({{-0.39f, 0.39f}, {0.39f, -0.39f}}, 0.12f, kWood).Untinted()}});
    // The range from above: a meadow with sand lanes where the targets run, straw bales along the
    // back, and the firing line where the guns stand.
    std::vector<Shape> range = {
        Shape::Box({0.0f, 0.0f}, {15.4f, 9.2f}, Color::FromBytes(96, 150, 80)).Untinted()};
    // The same three heights that BuildRange gives to MakePaintTarget. Each lane is 1.1 deep, so
    // the one at 2.0 covers 1.45 to 2.55 and grass shows between it and its neighbours.
    for (float lane : {0.3f, 2.0f, 3.4f}) {
        range.push_back(Shape::Box({0.0f, lane}, {15.4f, 1.1f}, Color::FromBytes(206, 182, 128)).Untinted());
        range.push_back(
            Shape::Line({{-7.7f, lane}, {7.7f, lane}}, 0.05f, Color::FromBytes(170, 146, 96)).Untinted());
    }
    for (int i = 0; i < 11; ++i) {
        // Eleven bales run from -7.0 to 7.0. At 1.3 wide and 1.4 apart they leave gaps of 0.1, and
        // the outer ones end at 7.65, just inside the 7.7 edge.
        const float x = -7.0f + 1.4f * static_cast<float>(i);
        range.push_back(Shape::RoundedBox({x, 4.35f}, {1.3f, 0.55f}, 0.4f, kStraw)
                            .WithOutline(kWoodDark, 0.04f)
                            .Untinted());
    }
    // The strip spans -4.6 to -3.3, from the range's lower edge to just under the white line, and
    // so holds the guns at -3.9.
    range.push_back(Shape::Box({0.0f, -3.95f}, {15.4f, 1.3f}, Color::FromBytes(150, 140, 128)).Untinted());
    range.push_back(Shape::Line({{-7.7f, -3.25f}, {7.7f, -3.25f}}, 0.08f, Color::White()).Untinted());
    sprites.Register("PaintRange", Drawing{range, {15.4f, 9.2f}});
    // The bound must equal the number of names in kPaintSplashSprites. The seeds come out as 0.4,
    // 1.7 and 3.0, one for each splash shape.
    for (int i = 0; i < 3; ++i) {
        sprites.Register(kPaintSplashSprites[i], Splash(1.3f * static_cast<float>(i) + 0.4f));
    }
}

}  // namespace

void RegisterPaintSprites(engine::SpriteLibrary& sprites) {
    RegisterGun(sprites);
    RegisterRange(sprites);
}

}  // namespace minigames
