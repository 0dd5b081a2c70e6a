/*
 * Builds the sumo round's sprites from flat shapes and files each under a name in the sprite
 * library. Shapes are listed from back to front, so their order decides what covers what. Parts
 * marked Untinted keep their own colours, while the rest can take a colour from whoever draws the
 * sprite, which is how one white wrestler body serves different seats. Both rings share one recipe
 * and differ only in radius and liquid colours.
 */
#include "minigames/arena/sumo/SumoSprites.h"

#include <cmath>

#include "engine/render/SpriteLibrary.h"

namespace minigames {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

// The shared outline colour; the ice floe has its own blue one, and the drop and the rings have
// none.
const Color kInk = Color::FromBytes(40, 30, 50);
const Color kSkin = Color::FromBytes(250, 210, 168);
const Color kHair = Color::FromBytes(40, 32, 36);

// A ring of packed clay with its straw rim and the two start lines, `radius` across.
Drawing Ring(float radius, Color liquidDark, Color liquidLight) {
    std::vector<Shape> shapes = {Shape::Circle({0.0f, 0.0f}, radius + 1.6f, liquidLight).Untinted()};
    // Ten ripples, 0.6283 rad (a tenth of a turn) apart, on an oval that is wider than it is high.
    for (int i = 0; i < 10; ++i) {
        const float angle = 0.6283f * static_cast<float>(i);
        shapes.push_back(Shape::Ring({std::cos(angle) * (radius + 2.6f), std::sin(angle) * (radius + 1.2f)},
                                     0.5f, 0.06f, liquidDark)
                             .Untinted());
    }
    // A dark disc set 0.15 low: at the bottom it shows 0.2 beyond the border disc drawn next, at
    // the top it is hidden beneath it, so the ring seems to have thickness.
    shapes.push_back(Shape::Circle({0.0f, -0.15f}, radius + 0.15f, Color::FromBytes(120, 84, 50)).Untinted());
    shapes.push_back(Shape::Circle({0.0f, 0.0f}, radius + 0.1f, Color::FromBytes(214, 186, 120)).Untinted());
    shapes.push_back(Shape::Circle({0.0f, 0.0f}, radius - 0.12f, Color::FromBytes(232, 206, 150)).Untinted());
    shapes.push_back(
        Shape::Ring({0.0f, 0.0f}, radius - 0.12f, 0.16f, Color::FromBytes(196, 160, 92)).Untinted());
    shapes.push_back(Shape::Box({-0.7f, 0.0f}, {0.12f, 0.9f}, Color::White()).Untinted());
    shapes.push_back(Shape::Box({0.7f, 0.0f}, {0.12f, 0.9f}, Color::White()).Untinted());
    // The ripples reach furthest, to radius + 2.6 + 0.5, and the half size of radius + 3.2 leaves
    // a small margin; a radius of 3.6 gives a square of 13.6.
    const float size = 2.0f * (radius + 3.2f);
    return Drawing{shapes, {size, size}};
}

}  // namespace

void RegisterSumoSprites(engine::SpriteLibrary& sprites) {
    // A wrestler from above, facing +y: a broad body and belt in the seat's colour, the head with
    // its topknot, two big hands ahead.
    sprites.Register(
        "SumoWrestler",
        Drawing{{Shape::Ellipse({0.0f, 0.0f}, {0.96f, 0.82f}, Color::White()).WithOutline(kInk, 0.05f),
                 Shape::Ellipse({0.0f, 0.2f}, {0.5f, 0.28f}, kSkin).Untinted(),
                 Shape::Circle({0.3f, 0.3f}, 0.14f, kSkin).WithOutline(kInk, 0.03f).Untinted(),
                 Shape::Circle({-0.3f, 0.3f}, 0.14f, kSkin).WithOutline(kInk, 0.03f).Untinted(),
                 Shape::Circle({0.0f, 0.06f}, 0.22f, kSkin).WithOutline(kInk, 0.035f).Untinted(),
                 Shape::Circle({0.0f, -0.02f}, 0.17f, kHair).Untinted(),
                 Shape::Ellipse({0.0f, -0.15f}, {0.1f, 0.16f}, kHair).Untinted()},
                {1.0f, 1.0f}});
    sprites.Register(
        "SumoPost",
        Drawing{{Shape::Circle({0.0f, 0.0f}, 0.44f, Color::FromBytes(150, 98, 52)).WithOutline(kInk, 0.05f),
                 Shape::Circle({0.0f, 0.0f}, 0.28f, Color::FromBytes(190, 130, 70)),
                 Shape::Star({0.0f, 0.0f}, 0.22f, 0.1f, Color::FromBytes(230, 60, 50))}});
    sprites.Register(
        "SumoGlove",
        Drawing{{Shape::Circle({0.0f, 0.0f}, 0.22f, Color::FromBytes(220, 40, 40)).WithOutline(kInk, 0.04f),
                 Shape::Ellipse({-0.06f, 0.06f}, {0.12f, 0.08f}, Color::White().WithAlpha(0.5f))}});
    // The corners stay within 0.44 of the middle on each axis, so the floe fits a one-unit square.
    sprites.Register("SumoFloe", Drawing{{Shape::Polygon({{-0.42f, -0.1f},
                                                          {-0.2f, -0.4f},
                                                          {0.3f, -0.36f},
                                                          {0.44f, 0.05f},
                                                          {0.2f, 0.4f},
                                                          {-0.3f, 0.32f}},
                                                         Color::FromBytes(236, 248, 255))
                                              .WithOutline(Color::FromBytes(120, 170, 210), 0.05f),
                                          Shape::Polygon({{-0.2f, -0.05f}, {0.1f, -0.2f}, {0.2f, 0.1f}},
                                                         Color::FromBytes(200, 230, 250))}});
    sprites.Register(
        "SumoDrum",
        Drawing{{Shape::Circle({0.0f, 0.0f}, 0.34f, Color::FromBytes(120, 110, 100)).WithOutline(kInk, 0.05f),
                 Shape::Ring({0.0f, 0.0f}, 0.26f, 0.04f, Color::FromBytes(80, 74, 68)),
                 Shape::Star({0.0f, 0.0f}, 0.16f, 0.07f, Color::FromBytes(180, 240, 60))}});
    // Plain white and one unit across, so the drawer's colour shows unchanged and its scale is the
    // diameter.
    sprites.Register("SumoDrop", Drawing{{Shape::Circle({0.0f, 0.0f}, 0.5f, Color::White())}});
    sprites.Register("SumoRingWater",
                     Ring(3.6f, Color::FromBytes(40, 110, 180), Color::FromBytes(60, 140, 210)));
    sprites.Register("SumoRingOxide",
                     Ring(3.4f, Color::FromBytes(70, 150, 30), Color::FromBytes(110, 190, 40)));
}

}  // namespace minigames
