/*
 * Builds the boat race's pictures out of simple shapes and stores each in the sprite library under
 * a name. Shapes are listed from back to front, so a later one covers an earlier one. Parts marked
 * Untinted keep their own colours, while the parts without that mark are white, ready to take a
 * colour when the sprite is drawn. Both kinds of water go through one helper, since they differ
 * just in name and colours.
 */
#include "minigames/vehicle/boat/BoatSprites.h"

#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace minigames {

namespace {

using engine::Color;
using engine::Drawing;
using engine::Shape;

constexpr Color kInk = Color::FromBytes(43, 35, 64);
constexpr Color kWood = Color::FromBytes(150, 98, 52);
constexpr Color kSkin = Color::FromBytes(255, 214, 170);

// Spreads 30 ripples over a plain sheet without random numbers, so the pattern is the same on
// every run. The steps 7 and 3 share no factor with 19 and 8, so columns and rows come up in a
// scattered order and no position repeats within the 30.
void Water(engine::SpriteLibrary& sprites, const char* name, Color deep, Color ripple) {
    std::vector<Shape> s = {Shape::Box({0, 0}, {20.2f, 8.0f}, deep).Untinted()};
    for (int i = 0; i < 30; ++i) {
        // For i = 3, 21 % 19 = 2 gives x = -7.4, and 9 % 8 = 1 gives y = -2.6. The centres stay
        // within -9.4 to 8.6 across and -3.6 to 3.4 up, inside the 20.2 by 8 sheet.
        const float x = -9.4f + static_cast<float>((i * 7) % 19);
        const float y = -3.6f + static_cast<float>((i * 3) % 8);
        s.push_back(Shape::Arc({x, y}, 0.35f, 0.05f, 30.0f, 150.0f, ripple).Untinted());
    }
    sprites.Register(name, Drawing{s, {20.2f, 8.0f}});
}

}  // namespace

void RegisterBoatSprites(engine::SpriteLibrary& sprites) {
    // The canoe, nose up: the hull takes the seat's colour.
    sprites.Register(
        "BoatHull",
        Drawing{{Shape::Ellipse({0, 0}, {0.5f, 1.3f}, Color::White()).WithOutline(kInk, 0.04f),
                 Shape::Ellipse({0, -0.02f}, {0.34f, 1.05f}, Color::FromBytes(120, 80, 50)).Untinted(),
                 Shape::Box({0, 0.3f}, {0.36f, 0.06f}, kWood).Untinted(),
                 Shape::Box({0, -0.3f}, {0.36f, 0.06f}, kWood).Untinted()},
                {0.6f, 1.4f}});
    // The white body can be tinted like the hull, while the head keeps its skin colour.
    sprites.Register("BoatRower",
                     Drawing{{Shape::Ellipse({0, 0}, {0.36f, 0.26f}, Color::White()).WithOutline(kInk, 0.03f),
                              Shape::Circle({0, 0.02f}, 0.11f, kSkin).WithOutline(kInk, 0.02f).Untinted()},
                             {0.4f, 0.4f}});
    // The paddle lies along x with a blade at both ends and its middle on the origin, so turning
    // the sprite swings the two blades evenly.
    sprites.Register(
        "BoatPaddle",
        Drawing{{Shape::Capsule({-0.55f, 0}, {0.55f, 0}, 0.05f, kWood).Untinted(),
                 Shape::Ellipse({-0.58f, 0}, {0.2f, 0.1f}, kWood).WithOutline(kInk, 0.02f).Untinted(),
                 Shape::Ellipse({0.58f, 0}, {0.2f, 0.1f}, kWood).WithOutline(kInk, 0.02f).Untinted()},
                {1.4f, 0.3f}});
    sprites.Register("BoatWake", Drawing{{Shape::Circle({0, 0}, 0.5f, Color::White())}});
    Water(sprites, "BoatWaterRiver", Color::FromBytes(58, 140, 196), Color::FromBytes(120, 190, 230));
    Water(sprites, "BoatWaterLake", Color::FromBytes(40, 96, 140), Color::FromBytes(240, 170, 110, 140));
    std::vector<Shape> bank = {Shape::Box({0, 0}, {20.2f, 1.0f}, Color::White())};
    // Fourteen paler bumps stand 1.45 apart, from x = -9.5 to x = 9.35, so their centres stay on
    // the 20.2 wide strip.
    for (int i = 0; i < 14; ++i) {
        const float x = -9.5f + 1.45f * static_cast<float>(i);
        bank.push_back(Shape::Circle({x, 0.35f}, 0.32f, Color::White().WithAlpha(0.8f)));
    }
    sprites.Register("BoatBank", Drawing{bank, {20.2f, 1.0f}});
    std::vector<Shape> rope = {Shape::Box({0, 0}, {1.0f, 0.03f}, Color::White().WithAlpha(0.7f)).Untinted()};
    sprites.Register("BoatRope", Drawing{rope});
    sprites.Register("BoatBuoy",
                     Drawing{{Shape::Circle({0, 0}, 0.09f, Color::White()).WithOutline(kInk, 0.02f)}});
    std::vector<Shape> finish;
    // Two columns of 0.5 and sixteen rows of 0.0625 exactly fill a one by one square round the
    // origin. The first centre lies half a cell in from the edge: -0.5 + 0.03125 = -0.46875. The
    // parity of row + col alternates the colours: (0, 0) is white, (0, 1) and (1, 0) are ink.
    for (int row = 0; row < 16; ++row) {
        for (int col = 0; col < 2; ++col) {
            finish.push_back(Shape::Box({-0.25f + 0.5f * static_cast<float>(col),
                                         -0.46875f + 0.0625f * static_cast<float>(row)},
                                        {0.5f, 0.0625f}, (row + col) % 2 == 0 ? Color::White() : kInk)
                                 .Untinted());
        }
    }
    sprites.Register("BoatFinish", Drawing{finish});
    // The wedge has the same colour as the river's deep water, so it looks like a notch cut into
    // the leaf. If the river's colour changes, this one has to follow.
    sprites.Register(
        "BoatLily",
        Drawing{
            {Shape::Circle({0, 0}, 0.28f, Color::FromBytes(70, 160, 80)).WithOutline(kInk, 0.02f).Untinted(),
             Shape::Polygon({{0, 0}, {0.3f, 0.08f}, {0.3f, -0.08f}}, Color::FromBytes(58, 140, 196))
                 .Untinted(),
             Shape::Circle({-0.08f, 0.06f}, 0.07f, Color::FromBytes(255, 170, 200)).Untinted()}});
    sprites.Register(
        "BoatRock",
        Drawing{{Shape::Ellipse({0, 0}, {0.8f, 0.55f}, Color::FromBytes(130, 126, 120))
                     .WithOutline(kInk, 0.03f)
                     .Untinted(),
                 Shape::Ellipse({-0.1f, 0.08f}, {0.4f, 0.22f}, Color::FromBytes(165, 160, 152)).Untinted()}});
    // The brown head overlaps the tip of the first stem, at (-0.06, 0.3), so the two join without
    // a gap.
    sprites.Register(
        "BoatReed",
        Drawing{
            {Shape::Line({{0, -0.3f}, {-0.06f, 0.3f}}, 0.04f, Color::FromBytes(80, 130, 60)).Untinted(),
             Shape::Line({{0.06f, -0.3f}, {0.12f, 0.25f}}, 0.04f, Color::FromBytes(80, 130, 60)).Untinted(),
             Shape::Capsule({-0.06f, 0.2f}, {-0.07f, 0.36f}, 0.07f, Color::FromBytes(120, 80, 50))
                 .Untinted()}});
    // The duck faces +x, unlike the canoe, which points to +y. Code that turns both needs a
    // different angle for the same heading.
    sprites.Register("BoatDuck",
                     Drawing{{Shape::Ellipse({0, 0}, {0.36f, 0.26f}, Color::FromBytes(255, 220, 80))
                                  .WithOutline(kInk, 0.02f)
                                  .Untinted(),
                              Shape::Circle({0.14f, 0.08f}, 0.09f, Color::FromBytes(255, 220, 80))
                                  .WithOutline(kInk, 0.02f)
                                  .Untinted(),
                              Shape::Polygon({{0.22f, 0.08f}, {0.3f, 0.1f}, {0.22f, 0.04f}},
                                             Color::FromBytes(255, 138, 31))
                                  .Untinted()}});
}

}  // namespace minigames
