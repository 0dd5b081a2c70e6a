/*
 * Composes the arena's sprites from plain shapes and registers each under the name its renderers
 * ask for. RegisterUfoSprites runs one pass for the UFOs and hearts and one for the traps, walls
 * and floor. Shapes marked Untinted keep their own colour, so a seat's colour reaches only the
 * others.
 */
#include "minigames/arena/ufo/UfoSprites.h"

#include <cmath>

#include "engine/render/SpriteLibrary.h"

namespace minigames {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

const Color kInk = Color::FromBytes(24, 22, 40);
const Color kSteel = Color::FromBytes(196, 204, 220);
const Color kGlass = Color::FromBytes(150, 230, 255, 220);
const Color kHazard = Color::FromBytes(255, 70, 60);

// The hull is drawn with radius 0.47, a little wider than its 0.45 collider in MakeUfo, so a
// change of size concerns both.
void RegisterUfo(engine::SpriteLibrary& sprites) {
    // The saucer from above, facing +y: a tinted disc with a steel rim and a cockpit window ahead.
    sprites.Register(
        "UfoHull",
        Drawing{{Shape::Circle({0, 0}, 0.47f, Color::White()).WithOutline(kInk, 0.05f),
                 Shape::Ring({0, 0}, 0.4f, 0.06f, kSteel.WithAlpha(0.7f)).Untinted(),
                 Shape::Circle({0, 0}, 0.3f, Color::White().WithAlpha(0.25f)).Untinted(),
                 Shape::Ellipse({0, 0.3f}, {0.26f, 0.1f}, kGlass).WithOutline(kInk, 0.02f).Untinted()},
                {0.94f, 0.94f}});
    sprites.Register("UfoDome",
                     Drawing{{Shape::Circle({0, 0}, 0.2f, kGlass).WithOutline(kInk, 0.035f),
                              Shape::Circle({-0.06f, 0.06f}, 0.06f, Color::White().WithAlpha(0.85f))},
                             {0.4f, 0.4f}});
    // Six lamps round the rim; the whole set spins.
    std::vector<Shape> lamps;
    // The lamps stand 60 degrees apart in alternating colours; six is even, so lamp 5 at 300
    // degrees still differs from lamp 0.
    for (int i = 0; i < 6; ++i) {
        const float angle = glm::radians(60.0f * static_cast<float>(i));
        const Color lamp = i % 2 == 0 ? Color::FromBytes(255, 240, 120) : Color::FromBytes(120, 255, 200);
        lamps.push_back(Shape::Circle({0.34f * std::cos(angle), 0.34f * std::sin(angle)}, 0.05f, lamp));
    }
    // The lamps reach 0.34 + 0.05 = 0.39 from the centre, so the 0.8 square holds them.
    sprites.Register("UfoLights", Drawing{lamps, {0.8f, 0.8f}});
    // A piece of the bumper ring, tinted, drawn along +x.
    sprites.Register(
        "UfoRingPart",
        Drawing{{Shape::Capsule({-0.13f, 0}, {0.13f, 0}, 0.22f, Color::White()).WithOutline(kInk, 0.035f),
                 Shape::Capsule({-0.08f, 0.03f}, {0.08f, 0.03f}, 0.05f, Color::White().WithAlpha(0.5f))
                     .Untinted()},
                {0.36f, 0.24f}});
    // Serves both as the white ring on a UFO and, scaled up, as the flash of the big blast. The
    // square's side is twice the radius of 0.82.
    sprites.Register("UfoWhiteRing",
                     Drawing{{Shape::Ring({0, 0}, 0.82f, 0.1f, Color::White())}, {1.64f, 1.64f}});
    sprites.Register("UfoSpark", Drawing{{Shape::Star({0, 0}, 0.5f, 0.22f, Color::White())}});
    // A heart of the lives row, for the screens.
    sprites.Register(
        "UfoHeart",
        Drawing{{Shape::Circle({-0.2f, 0.1f}, 0.24f, Color::White()),
                 Shape::Circle({0.2f, 0.1f}, 0.24f, Color::White()),
                 Shape::Polygon({{-0.43f, 0.02f}, {0.43f, 0.02f}, {0.0f, -0.42f}}, Color::White()),
                 Shape::Circle({-0.22f, 0.16f}, 0.07f, Color::FromBytes(255, 255, 255, 150)).Untinted()},
                {1.0f, 1.0f}});
}

// The pad and its glow are drawn in a unit square, so the scale MakeTrap gives them works as their
// size.
void RegisterArena(engine::SpriteLibrary& sprites) {
    // A trap pad: a dark plate with a hazard ring; its glow lies on top while it is live.
    sprites.Register("UfoTrapPad",
                     Drawing{{Shape::RoundedBox({0, 0}, {0.96f, 0.96f}, 0.12f, Color::FromBytes(44, 40, 70)),
                              Shape::RoundedBox({0, 0}, {0.84f, 0.84f}, 0.1f, Color::FromBytes(60, 54, 92)),
                              Shape::Ring({0, 0}, 0.3f, 0.04f, kHazard.WithAlpha(0.45f)),
                              Shape::Circle({0, 0}, 0.06f, kHazard.WithAlpha(0.45f))},
                             {1.0f, 1.0f}});
    // The outer plate repeats the pad's 0.96 size and 0.12 corners, so at the same scale the glow
    // covers it exactly.
    sprites.Register(
        "UfoTrapGlow",
        Drawing{{Shape::RoundedBox({0, 0}, {0.96f, 0.96f}, 0.12f, kHazard.WithAlpha(0.55f)),
                 Shape::RoundedBox({0, 0}, {0.7f, 0.7f}, 0.1f, Color::FromBytes(255, 150, 80, 160)),
                 Shape::Ring({0, 0}, 0.3f, 0.06f, Color::FromBytes(255, 240, 200)),
                 Shape::Circle({0, 0}, 0.08f, Color::FromBytes(255, 240, 200))},
                {1.0f, 1.0f}});
    // A wall segment of unit size, tinted by its colour; it flashes white when hit.
    sprites.Register("UfoWall",
                     Drawing{{Shape::RoundedBox({0, 0}, {1.0f, 1.0f}, 0.3f, Color::White()),
                              Shape::Box({0, 0}, {0.96f, 0.2f}, Color::White().WithAlpha(0.35f)).Untinted()},
                             {1.0f, 1.0f}});
    // The floor: deep space with stars and a faint grid.
    std::vector<Shape> floor = {Shape::Box({0, 0}, {15.4f, 8.2f}, Color::FromBytes(26, 22, 52))};
    // Inner grid lines only: 15.4 / 8 = 1.925, so they run from x = -5.775 to 5.775 with the
    // fourth at 0. Steps 0 and 8 would fall on the floor's edges.
    for (int i = 1; i < 8; ++i) {
        floor.push_back(Shape::Box({-7.7f + 1.925f * static_cast<float>(i), 0}, {0.03f, 8.2f},
                                   Color::FromBytes(52, 46, 96)));
    }
    // Likewise 8.2 / 4 = 2.05 gives lines at y = -2.05, 0 and 2.05.
    for (int j = 1; j < 4; ++j) {
        floor.push_back(Shape::Box({0, -4.1f + 2.05f * static_cast<float>(j)}, {15.4f, 0.03f},
                                   Color::FromBytes(52, 46, 96)));
    }
    // The remainders scatter 40 stars without a random source, so the pattern is the same each
    // time. For k = 5, 18.55 leaves 3.55 and x = -3.95, while 10.65 leaves 2.65 and y = -1.35.
    for (int k = 0; k < 40; ++k) {
        const float x = std::fmod(static_cast<float>(k) * 3.71f, 15.0f) - 7.5f;
        const float y = std::fmod(static_cast<float>(k) * 2.13f, 8.0f) - 4.0f;
        floor.push_back(
            Shape::Circle({x, y}, k % 3 == 0 ? 0.04f : 0.025f, Color::FromBytes(220, 220, 255, 180)));
    }
    sprites.Register("UfoArena", Drawing{floor, {15.4f, 8.2f}});
}

}  // namespace

void RegisterUfoSprites(engine::SpriteLibrary& sprites) {
    RegisterUfo(sprites);
    RegisterArena(sprites);
}

}  // namespace minigames
