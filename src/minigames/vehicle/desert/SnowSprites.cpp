/*
 * Registers the pictures of the snow round: stones, icy rock and field, on top of the whole desert
 * set. Stones are split into several pictures so that face, speckles and ring can each sit on a
 * renderer with its own colour. The field has the same outer size as the desert's, since both
 * rounds play on DesertGround. Its strips and arrows are only painted; the collider that ends a
 * stone is built in SnowScene.cpp and has to be kept in line with them.
 */
#include "minigames/vehicle/desert/SnowSprites.h"

#include <cmath>

#include "engine/render/SpriteLibrary.h"
#include "minigames/vehicle/desert/DesertSprites.h"

namespace minigames {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

const Color kInk = Color::FromBytes(40, 30, 50);

void RegisterStones(engine::SpriteLibrary& sprites) {
    // Tinted by the stone itself (one of three icy greys) or drawn grey for a seat's stone.
    sprites.Register(
        "SnowStone",
        Drawing{{Shape::Circle({0.06f, -0.06f}, 0.5f, Color::FromBytes(40, 60, 90, 50)).Untinted(),
                 Shape::Circle({0.0f, 0.0f}, 0.46f, Color::White()).WithOutline(kInk, 0.05f),
                 Shape::Ellipse({-0.14f, 0.16f}, {0.3f, 0.18f}, Color::White().WithAlpha(0.55f), 30.0f)
                     .Untinted(),
                 Shape::Arc({0.0f, 0.0f}, 0.3f, 0.05f, 200.0f, 290.0f, Color::FromBytes(90, 110, 120, 140))
                     .Untinted()}});
    // These dots are tintable as well, and their grey keeps them darker than a body given the same
    // colour.
    sprites.Register("SnowStoneSpeckle",
                     Drawing{{Shape::Circle({0.18f, -0.12f}, 0.07f, Color::FromBytes(200, 200, 200)),
                              Shape::Circle({-0.2f, -0.18f}, 0.05f, Color::FromBytes(200, 200, 200)),
                              Shape::Circle({0.05f, 0.26f}, 0.05f, Color::FromBytes(200, 200, 200))}});
    // White, so the seat's colour shows at full strength.
    sprites.Register("SnowStoneRing", Drawing{{Shape::Ring({0.0f, 0.0f}, 0.5f, 0.1f, Color::White())}});
    // Same shadow size and six corners as DesertRock, in cold greys with a broad white cap.
    sprites.Register(
        "SnowRock",
        Drawing{{Shape::Ellipse({0.06f, -0.06f}, {1.0f, 0.9f}, Color::FromBytes(40, 60, 90, 50)).Untinted(),
                 Shape::Polygon({{-0.45f, -0.1f},
                                 {-0.25f, 0.38f},
                                 {0.2f, 0.44f},
                                 {0.46f, 0.05f},
                                 {0.3f, -0.38f},
                                 {-0.2f, -0.42f}},
                                Color::FromBytes(120, 135, 150))
                     .WithOutline(Color::FromBytes(70, 80, 95), 0.05f)
                     .Untinted(),
                 Shape::Ellipse({-0.06f, 0.16f}, {0.5f, 0.26f}, Color::White()).Untinted()}});
}

void RegisterField(engine::SpriteLibrary& sprites) {
    const Color snow = Color::FromBytes(236, 244, 250);
    const Color drift = Color::FromBytes(214, 228, 240);
    const Color edge = Color::FromBytes(160, 190, 215);
    std::vector<Shape> field = {Shape::RoundedBox({0, 0}, {16.6f, 9.2f}, 0.05f, edge).Untinted(),
                                Shape::RoundedBox({0, 0}, {15.8f, 8.4f}, 0.04f, snow).Untinted()};
    // Where the stones vanish, on the left, and where they come from, on the right.
    field.push_back(Shape::Box({-7.35f, 0.0f}, {1.1f, 8.4f}, Color::FromBytes(190, 215, 235)).Untinted());
    // Mirrors the left strip and covers x from 6.8 to 7.9, the edge of the snow. The left one ends
    // at -6.8, exactly where the Finish trigger does, so move the two together.
    field.push_back(Shape::Box({7.35f, 0.0f}, {1.1f, 8.4f}, Color::FromBytes(205, 222, 238)).Untinted());
    // Seven arrowheads from y = -3.6 to 3.6, the fourth at 0. The tip at 6.5 lies left of the base
    // at 6.9, so they point the way the stones roll.
    for (int i = 0; i < 7; ++i) {
        const float y = -3.6f + 1.2f * static_cast<float>(i);
        field.push_back(Shape::Polygon({{6.9f, y + 0.3f}, {6.5f, y}, {6.9f, y - 0.3f}}, edge).Untinted());
    }
    const glm::vec2 drifts[] = {{-4.6f, 2.6f}, {2.4f, 3.0f}, {-1.6f, -2.8f}, {4.4f, -2.0f}, {0.2f, 0.4f}};
    for (glm::vec2 at : drifts) {
        field.push_back(Shape::Ellipse(at, {2.2f, 0.8f}, drift).Untinted());
    }
    // Sparkles from x = -6.3 to 6.05. Sign and size of y both follow i, giving 0.6, -1.0, 1.4,
    // -1.8 and then the same again; i = 3 lands on (-3.45, -1.8). The thin drift-coloured outline
    // sets the white stars off from the pale snow.
    for (int i = 0; i < 14; ++i) {
        const float x = -6.3f + 0.95f * static_cast<float>(i);
        const float y = (i % 2 == 0 ? 1.0f : -1.0f) * (0.6f + 0.4f * static_cast<float>(i % 4));
        field.push_back(
            Shape::Star({x, y}, 0.09f, 0.035f, Color::White()).WithOutline(drift, 0.01f).Untinted());
    }
    sprites.Register("SnowArena", Drawing{field, {16.6f, 9.2f}});
}

}  // namespace

void RegisterSnowSprites(engine::SpriteLibrary& sprites) {
    // Needed by the snow scene as well: SnowChick and the puff's DesertPuff are registered there.
    RegisterDesertSprites(sprites);
    RegisterStones(sprites);
    RegisterField(sprites);
}

}  // namespace minigames
