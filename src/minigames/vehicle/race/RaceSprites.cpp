/*
 * Draws the race's pictures in code from simple shapes and registers them in the sprite library
 * under fixed string names. Cars come from a table with one row per model, the grounds from one
 * shared layout in four colour schemes, and the other pieces are written out singly. A shape
 * marked untinted keeps its own colour, while the rest take the tint of whoever shows the sprite.
 * Within a drawing the shapes are listed from the bottom up, so changing their order changes what
 * covers what.
 */
#include "minigames/vehicle/race/RaceSprites.h"

#include <array>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "minigames/vehicle/race/RaceTuning.h"

namespace minigames {

namespace {

using engine::Color;
using engine::Drawing;
using engine::Shape;

// Besides the outlines, this fills the dark checks of the finish line.
constexpr Color kInk = Color::FromBytes(43, 35, 64);
constexpr Color kTyre = Color::FromBytes(40, 38, 48);
constexpr Color kGlass = Color::FromBytes(150, 215, 255);
constexpr Color kLight = Color::FromBytes(255, 244, 190);

// How each model looks from above: its length and width, how round its corners are, the cabin's
// place and size, and a painted stripe or spoiler of its own colour.
struct CarShape {
    float length, width, round;
    // The nose points to +x, so a positive cabinAt moves the cabin towards the front: 0.15 on a
    // car 0.7 long puts it well ahead of the middle.
    float cabinAt, cabinLength;
    // Seen only where stripe or spoiler is set.
    Color accent;
    bool stripe, spoiler;
};

// Row n - 1 belongs to car n. The array takes its size from kCarModels, so raising that number
// without adding a row still compiles and leaves a car of zero size.
constexpr std::array<CarShape, kCarModels> kShapes = {{
    {0.62f, 0.32f, 0.35f, -0.02f, 0.26f, Color::White(), false, false},
    {0.66f, 0.30f, 0.45f, -0.05f, 0.2f, Color::FromBytes(43, 35, 64), true, true},
    {0.7f, 0.36f, 0.15f, 0.15f, 0.18f, Color::FromBytes(255, 204, 51), false, false},
    {0.68f, 0.36f, 0.2f, 0.0f, 0.4f, Color::White(), true, false},
    {0.56f, 0.34f, 0.3f, -0.04f, 0.16f, Color::FromBytes(255, 138, 31), false, true},
    {0.76f, 0.36f, 0.15f, 0.0f, 0.56f, Color::White(), false, false},
    {0.7f, 0.28f, 0.5f, -0.1f, 0.16f, Color::White(), true, true},
    {0.62f, 0.36f, 0.2f, -0.02f, 0.28f, Color::FromBytes(90, 120, 60), false, false},
    {0.56f, 0.34f, 0.8f, -0.02f, 0.22f, Color::White(), false, false},
    {0.64f, 0.32f, 0.35f, -0.02f, 0.26f, Color::FromBytes(43, 35, 64), true, false},
    {0.66f, 0.30f, 0.45f, -0.05f, 0.2f, Color::FromBytes(255, 204, 51), false, true},
    {0.7f, 0.36f, 0.15f, 0.15f, 0.18f, Color::FromBytes(226, 64, 64), true, false},
    {0.68f, 0.36f, 0.2f, 0.0f, 0.4f, Color::FromBytes(60, 141, 222), false, false},
    {0.56f, 0.34f, 0.3f, -0.04f, 0.16f, Color::FromBytes(46, 184, 92), true, true},
    {0.76f, 0.36f, 0.15f, 0.0f, 0.56f, Color::FromBytes(255, 204, 51), true, false},
    {0.72f, 0.28f, 0.5f, -0.1f, 0.16f, Color::FromBytes(255, 204, 51), false, true},
    {0.62f, 0.36f, 0.2f, -0.02f, 0.28f, Color::FromBytes(226, 64, 64), true, false},
    {0.56f, 0.34f, 0.8f, -0.02f, 0.22f, Color::FromBytes(255, 170, 200), true, false},
}};

// Builds one car centred on the origin, with nearly all parts sized as shares of its length and
// width so that a new row in the table needs no other change.
Drawing CarDrawing(const CarShape& car) {
    const float l = car.length;
    const float w = car.width;
    std::vector<Shape> s;
    // The four wheels peek out at the sides.
    for (float x : {-l * 0.3f, l * 0.3f}) {
        for (float y : {-w * 0.5f, w * 0.5f}) {
            // A wheel is centred on the body's edge and 0.22 w wide, so it spans 0.39 w to 0.61 w
            // and the body, added next, hides the inner half.
            s.push_back(Shape::RoundedBox({x, y}, {l * 0.22f, w * 0.22f}, 0.4f, kTyre).Untinted());
        }
    }
    // White and left tintable, so the bodywork takes the seat's colour.
    s.push_back(Shape::RoundedBox({0, 0}, {l, w}, car.round, Color::White()).WithOutline(kInk, 0.025f));
    if (car.stripe) {
        // Added before the cabin, which therefore covers the middle of the stripe.
        s.push_back(Shape::Box({0, 0}, {l * 0.92f, w * 0.16f}, car.accent).Untinted());
    }
    s.push_back(Shape::RoundedBox({car.cabinAt, 0}, {car.cabinLength, w * 0.74f}, 0.4f, kGlass)
                    .WithOutline(kInk, 0.02f)
                    .Untinted());
    // The roof is tintable like the body. It is shorter than the glass and set back by a tenth of
    // the cabin, so more glass shows in front than behind: with a cabin of 0.26, 0.078 at the
    // windscreen and 0.026 at the rear.
    s.push_back(Shape::RoundedBox({car.cabinAt - car.cabinLength * 0.1f, 0},
                                  {car.cabinLength * 0.6f, w * 0.6f}, 0.4f, Color::White())
                    .WithOutline(kInk, 0.015f));
    if (car.spoiler) {
        // Centred on the tail edge, so half of its depth stands out behind the body.
        s.push_back(Shape::Box({-l * 0.5f, 0}, {l * 0.08f, w * 1.05f}, car.accent)
                        .WithOutline(kInk, 0.015f)
                        .Untinted());
    }
    for (float y : {-w * 0.3f, w * 0.3f}) {
        s.push_back(Shape::Circle({l * 0.46f, y}, w * 0.08f, kLight).Untinted());
    }
    // The 0.05 spare on each side holds what sticks out of the body. Wheels reach 0.11 w past it,
    // about 0.04 at a width of 0.36; a car wider than about 0.45 would need more room.
    return Drawing{s, {l + 0.1f, w + 0.1f}};
}

void RegisterGround(engine::SpriteLibrary& sprites, const char* name, Color base, Color patch, Color fleck) {
    // The base is half a unit larger than the world on each side, so no bare edge shows at the
    // border.
    std::vector<Shape> s = {
        Shape::Box({0, 0}, {2.0f * kRaceHalfWidth + 1.0f, 2.0f * kRaceHalfHeight + 1.0f}, base)};
    // Soft patches and flecks so the ground reads as ground, laid out by a fixed pattern.
    for (int i = 0; i < 26; ++i) {
        // The x steps repeat after 19 and the y steps after 11, so the 26 patches land on
        // different spots without any random numbers. For i = 3, 21 % 19 = 2 gives x = -7 and 15 %
        // 11 = 4 gives y = -1.
        const float x = -9.0f + static_cast<float>((i * 7) % 19);
        const float y = -5.0f + static_cast<float>((i * 5) % 11);
        s.push_back(
            Shape::Ellipse({x + 0.3f, y + 0.2f}, {1.6f, 0.9f}, patch, static_cast<float>(i * 37 % 180)));
        s.push_back(Shape::Circle({x - 0.4f, y + 0.5f}, 0.06f, fleck));
        s.push_back(Shape::Circle({x + 0.6f, y - 0.3f}, 0.05f, fleck));
    }
    // Ground colours are final, so the whole list is made untinted in one pass.
    for (Shape& shape : s) {
        shape = shape.Untinted();
    }
    sprites.Register(name, Drawing{s, {2.0f * kRaceHalfWidth, 2.0f * kRaceHalfHeight}});
}

}  // namespace

// The same name is used to register a car and to look it up; the number starts at 1 and is not
// checked here.
std::string RaceCarSprite(int number) {
    return "RaceCar" + std::to_string(number);
}

void RegisterRaceSprites(engine::SpriteLibrary& sprites) {
    for (int n = 1; n <= kCarModels; ++n) {
        sprites.Register(RaceCarSprite(n), CarDrawing(kShapes[static_cast<size_t>(n - 1)]));
    }
    sprites.Register(
        "RaceCarFlash",
        Drawing{{Shape::RoundedBox({0, 0}, {0.7f, 0.4f}, 0.4f, Color::White()).Untinted()}, {0.7f, 0.4f}});
    // Road pieces: a unit strip and a unit disc for the bends, coloured by the track.
    sprites.Register("RaceRoadPiece", Drawing{{Shape::Box({0, 0}, {1.0f, 1.0f}, Color::White())}});
    sprites.Register("RaceRoadJoint", Drawing{{Shape::Circle({0, 0}, 0.5f, Color::White())}});
    // A kerb piece: red and white blocks along a unit length.
    std::vector<Shape> kerb;
    // The centres run from -0.375 to 0.375 in blocks of 0.25, filling the unit length exactly.
    // Four blocks start red and end white, so pieces laid end to end keep alternating.
    for (int i = 0; i < 4; ++i) {
        kerb.push_back(Shape::Box({-0.375f + 0.25f * static_cast<float>(i), 0}, {0.25f, 1.0f},
                                  i % 2 == 0 ? Color::FromBytes(226, 64, 64) : Color::White())
                           .Untinted());
    }
    sprites.Register("RaceKerb", Drawing{kerb});
    // The white ring is the one part left tintable, so stacks can differ in colour.
    sprites.Register("RaceTyre",
                     Drawing{{Shape::Circle({0, 0}, 0.17f, kTyre).WithOutline(kInk, 0.02f).Untinted(),
                              Shape::Ring({0, 0}, 0.12f, 0.045f, Color::White()),
                              Shape::Circle({0, 0}, 0.05f, Color::FromBytes(20, 20, 26)).Untinted()},
                             {0.36f, 0.36f}});
    std::vector<Shape> checks;
    // Two columns of 0.5 by eight rows of 0.125 fill a unit square. The checks look square once
    // the sprite is stretched to four times as long in y as in x.
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 2; ++col) {
            checks.push_back(Shape::Box({-0.25f + 0.5f * static_cast<float>(col),
                                         -0.4375f + 0.125f * static_cast<float>(row)},
                                        {0.5f, 0.125f}, (row + col) % 2 == 0 ? Color::White() : kInk)
                                 .Untinted());
        }
    }
    sprites.Register("RaceFinish", Drawing{checks});
    std::vector<Shape> boost = {
        Shape::RoundedBox({0, 0}, {1.0f, 0.8f}, 0.3f, Color::FromBytes(255, 204, 51, 120)).Untinted()};
    // Each chevron has its tip at x + 0.1 and its ends at x - 0.12, so it points to +x like the
    // cars and the strip has to be turned to the driving direction.
    for (float x : {-0.25f, 0.1f}) {
        boost.push_back(Shape::Line({{x - 0.12f, 0.25f}, {x + 0.1f, 0.0f}, {x - 0.12f, -0.25f}}, 0.1f,
                                    Color::FromBytes(255, 138, 31))
                            .Untinted());
    }
    sprites.Register("RaceBoost", Drawing{boost});
    sprites.Register(
        "RaceTunnel",
        Drawing{{Shape::Arc({0, 0}, 0.6f, 0.22f, -90.0f, 90.0f, Color::FromBytes(150, 140, 130))
                     .WithOutline(kInk, 0.03f)
                     .Untinted(),
                 Shape::Arc({0, 0}, 0.4f, 0.4f, -90.0f, 90.0f, Color::FromBytes(25, 20, 30)).Untinted()},
                {1.2f, 1.2f}});
    // The hill a tunnel runs under: a mound with a lighter top and a few stones.
    sprites.Register(
        "RaceHill",
        Drawing{{Shape::RoundedBox({0, 0}, {1.0f, 1.0f}, 0.9f, Color::White()).WithOutline(kInk, 0.02f),
                 Shape::RoundedBox({-0.05f, 0.08f}, {0.7f, 0.6f}, 0.9f, Color::White().WithAlpha(0.35f))
                     .Untinted(),
                 Shape::Circle({0.25f, -0.2f}, 0.05f, Color::FromBytes(150, 140, 130)).Untinted(),
                 Shape::Circle({-0.3f, 0.15f}, 0.04f, Color::FromBytes(150, 140, 130)).Untinted()}});
    sprites.Register("RaceRail", Drawing{{Shape::Box({0, 0}, {1.0f, 1.0f}, Color::FromBytes(140, 96, 60))
                                              .WithOutline(kInk, 0.02f)
                                              .Untinted()}});
    // Black at an alpha of 70 out of 255, so the ground stays visible through it.
    sprites.Register("RaceShadow",
                     Drawing{{Shape::Box({0, 0}, {1.0f, 1.0f}, Color::FromBytes(0, 0, 0, 70)).Untinted()}});
    sprites.Register("RacePuff", Drawing{{Shape::Circle({-0.1f, 0.0f}, 0.2f, Color::White()),
                                          Shape::Circle({0.12f, 0.05f}, 0.18f, Color::White()),
                                          Shape::Circle({0.0f, -0.1f}, 0.16f, Color::White())}});
    sprites.Register("RaceSpark",
                     Drawing{{Shape::Star({0, 0}, 0.5f, 0.2f, Color::FromBytes(255, 230, 120)).Untinted()}});
    sprites.Register("RaceStartMark",
                     Drawing{{Shape::Box({0, 0}, {0.08f, 1.0f}, Color::White().WithAlpha(0.8f)).Untinted()}});
    // The four name endings match the ground values the track reader accepts, so a new ground has
    // to be added in both places.
    RegisterGround(sprites, "RaceGroundGrass", Color::FromBytes(92, 168, 78), Color::FromBytes(104, 182, 86),
                   Color::FromBytes(240, 230, 120));
    RegisterGround(sprites, "RaceGroundSand", Color::FromBytes(226, 196, 138),
                   Color::FromBytes(236, 210, 156), Color::FromBytes(180, 150, 100));
    RegisterGround(sprites, "RaceGroundSnow", Color::FromBytes(226, 236, 246),
                   Color::FromBytes(240, 246, 252), Color::FromBytes(170, 190, 215));
    RegisterGround(sprites, "RaceGroundNight", Color::FromBytes(38, 60, 64), Color::FromBytes(46, 72, 74),
                   Color::FromBytes(250, 240, 170));
}

}  // namespace minigames
