#include "progression/endpanel/ProgressionSprites.h"

#include <cmath>

#include "engine/render/SpriteLibrary.h"

namespace progression {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

std::vector<glm::vec2> StarPoints(float outer, float inner) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        const float angle = 1.5707963f + static_cast<float>(i) * 0.62831853f;
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return points;
}

}  // namespace

void RegisterProgressionSprites(engine::SpriteLibrary& sprites) {
    const Color gold = Color::FromBytes(255, 204, 51);
    const Color deep = Color::FromBytes(222, 150, 20);
    const Color shine = Color::FromBytes(255, 240, 170);
    // A gold coin with a rim, a shine and a raised mark; it keeps its colours under any tint.
    sprites.Register("Coin", Drawing{{Shape::Circle({0, 0}, 0.5f, deep).Untinted(),
                                      Shape::Circle({0, 0.02f}, 0.44f, gold).Untinted(),
                                      Shape::Ring({0, 0.02f}, 0.36f, 0.04f, deep).Untinted(),
                                      Shape::Box({0, 0.02f}, {0.1f, 0.36f}, deep).Untinted(),
                                      Shape::Arc({0, 0.02f}, 0.42f, 0.05f, 100, 170, shine).Untinted()}});
    // The level badge's star; it takes the badge's colour.
    sprites.Register("Star", Drawing{{Shape::Polygon(StarPoints(0.5f, 0.22f), Color::White())}});
    // The profile's picture while no game has been played: a card with a question mark.
    const Color ink = Color::FromBytes(43, 35, 64);
    sprites.Register(
        "UnknownGame",
        Drawing{{Shape::RoundedBox({0, 0}, {1, 1}, 0.2f, Color::FromBytes(220, 214, 232)).Untinted(),
                 Shape::Arc({0, 0.14f}, 0.2f, 0.08f, -60, 180, ink).Untinted(),
                 Shape::Line({{0.09f, -0.02f}, {0, -0.08f}, {0, -0.16f}}, 0.08f, ink).Untinted(),
                 Shape::Circle({0, -0.3f}, 0.055f, ink).Untinted()}});
}

}  // namespace progression
