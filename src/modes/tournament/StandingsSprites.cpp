/*
 * Draws the standings' pictures from simple shapes and registers each one under the name the scene
 * builder uses to ask for it. Coordinates lie roughly between -0.5 and 0.5 around the centre, so a
 * drawing can fill rectangles of different sizes. Shapes marked Untinted keep the colour given
 * here, while the others follow the colour of the image that shows them. The names are the link
 * between the two sides, so a rename has to be made in both.
 */
#include "modes/tournament/StandingsSprites.h"

#include <cmath>

#include "engine/render/SpriteLibrary.h"
#include "shell/menu/MenuSprites.h"

namespace modes {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

constexpr Color kWhite = Color::White();
constexpr Color kInk = shell::kMenuInk;
constexpr Color kGold = Color::FromBytes(255, 204, 51);
constexpr Color kGoldDark = Color::FromBytes(214, 150, 20);

}  // namespace

void RegisterStandingsSprites(engine::SpriteLibrary& sprites) {
    // A round body with big eyes; the mouth is a separate picture so a sulk can change it.
    sprites.Register("StandingsBody",
                     Drawing{{shell::Inked(Shape::Circle({0, 0}, 0.46f, kWhite)),
                              Shape::Ellipse({-0.15f, 0.12f}, {0.22f, 0.3f}, kWhite).Untinted(),
                              Shape::Ellipse({0.15f, 0.12f}, {0.22f, 0.3f}, kWhite).Untinted(),
                              Shape::Circle({-0.13f, 0.1f}, 0.065f, kInk).Untinted(),
                              Shape::Circle({0.17f, 0.1f}, 0.065f, kInk).Untinted(),
                              Shape::Circle({-0.11f, 0.13f}, 0.022f, kWhite).Untinted(),
                              Shape::Circle({0.19f, 0.13f}, 0.022f, kWhite).Untinted()}});
    // The arm hangs downwards with the hand at its lower end. The scene sets the arm's pivot at
    // 0.9 of its height, near the top of the capsule, so that a turn swings it from the shoulder.
    sprites.Register("StandingsArm",
                     Drawing{{shell::Inked(Shape::Capsule({0, 0.42f}, {0, -0.42f}, 0.62f, kWhite)),
                              Shape::Circle({0, -0.36f}, 0.34f, kWhite)}});
    sprites.Register("StandingsFoot", Drawing{{Shape::Ellipse({0, 0}, {1.0f, 0.8f}, kInk).Untinted()}});
    // The arc from 200 to 340 degrees passes through the bottom of its circle, so the ends of the
    // mouth turn up. The frown uses 25 to 155 degrees, over the top of a circle centred lower
    // down.
    sprites.Register("StandingsSmile",
                     Drawing{{Shape::Arc({0, 0.3f}, 0.42f, 0.16f, 200, 340, kInk).Untinted()}});
    sprites.Register("StandingsFrown",
                     Drawing{{Shape::Arc({0, -0.4f}, 0.42f, 0.16f, 25, 155, kInk).Untinted()}});
    sprites.Register(
        "StandingsTear",
        Drawing{{Shape::Polygon({{0, 0.5f}, {0.3f, -0.05f}, {-0.3f, -0.05f}}, Color::FromBytes(120, 200, 255))
                     .Untinted(),
                 Shape::Circle({0, -0.18f}, 0.32f, Color::FromBytes(120, 200, 255)).Untinted()}});
    sprites.Register(
        "StandingsCrown",
        Drawing{{Shape::Polygon({{-0.48f, -0.3f},
                                 {0.48f, -0.3f},
                                 {0.48f, 0.3f},
                                 {0.24f, 0.02f},
                                 {0.0f, 0.4f},
                                 {-0.24f, 0.02f},
                                 {-0.48f, 0.3f}},
                                kGold)
                     .WithOutline(kGoldDark, 0.04f)
                     .Untinted(),
                 Shape::Circle({0, -0.1f}, 0.08f, Color::FromBytes(230, 60, 90)).Untinted(),
                 Shape::Circle({-0.3f, -0.12f}, 0.06f, Color::FromBytes(80, 170, 255)).Untinted(),
                 Shape::Circle({0.3f, -0.12f}, 0.06f, Color::FromBytes(80, 200, 120)).Untinted()}});
    sprites.Register(
        "StandingsPlus",
        Drawing{{Shape::Circle({0, 0}, 0.48f, Color::FromBytes(46, 184, 92)).WithOutline(kWhite, 0.05f),
                 Shape::Box({0, 0}, {0.56f, 0.16f}, kWhite).Untinted(),
                 Shape::Box({0, 0}, {0.16f, 0.56f}, kWhite).Untinted()}});
    // A firework: eight rays with a star at each tip.
    Drawing burst;
    for (int ray = 0; ray < 8; ++ray) {
        // The step is an eighth of a turn in radians. Ray 2 therefore points straight up, with its
        // line from 0.12 to 0.36 and its star centred at 0.42.
        const float angle = static_cast<float>(ray) * 0.785398f;
        const glm::vec2 direction{std::cos(angle), std::sin(angle)};
        // Line and star are left tintable, because the scene gives each burst its own colour.
        burst.shapes.push_back(Shape::Line({direction * 0.12f, direction * 0.36f}, 0.05f, kWhite));
        burst.shapes.push_back(Shape::Star(direction * 0.42f, 0.08f, 0.035f, kWhite));
    }
    sprites.Register("StandingsBurst", burst);
}

}  // namespace modes
