/*
 * Composes the basketball round's sprites from lists of vector shapes, ordered from back to front,
 * and registers each under a name. Court and Ball build the lists that several sprites have in
 * common. A shape marked Untinted keeps its own colour, while one without the mark takes the
 * renderer's colour, so a single drawing serves every vest or car paint. Court, hoop and zone
 * lengths have to match the colliders in the scene.
 */
#include "minigames/arena/basketball/BasketballSprites.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace minigames {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

const Color kInk = Color::FromBytes(30, 30, 40);
const Color kSkin = Color::FromBytes(200, 140, 95);
const Color kHair = Color::FromBytes(40, 28, 24);
const Color kLine = Color::White().WithAlpha(0.9f);

// With bands the floor shows the first court's three fixed zones. Without them it stays plain,
// because the second court's zones are sprites of their own.
std::vector<Shape> Court(Color floor, Color plank, bool bands) {
    std::vector<Shape> court = {Shape::Box({0, 0}, {22.4f, 12.8f}, Color::FromBytes(70, 76, 90)).Untinted(),
                                Shape::Box({0, 0}, {16.8f, 9.2f}, floor).Untinted()};
    for (int i = 0; i < 12; ++i) {
        // Plank lines lie 0.8 apart from -4.2 to 4.6; the twelfth falls on the upper edge, where
        // the thicker border drawn later covers it.
        const float y = -4.2f + 0.8f * static_cast<float>(i);
        court.push_back(Shape::Line({{-8.4f, y}, {8.4f, y}}, 0.02f, plank).Untinted());
    }
    if (bands) {
        // The zones: nearest the hoop worth 1, the middle 2, the far end 3.
        court.push_back(
            Shape::Box({-1.95f, 0}, {4.7f, 9.2f}, Color::FromBytes(255, 255, 255, 26)).Untinted());
        court.push_back(Shape::Box({4.4f, 0}, {8.0f, 9.2f}, Color::FromBytes(255, 200, 60, 40)).Untinted());
        // The lines mark where the zone columns meet: -1.95 - 2.35 = -4.3 and -1.95 + 2.35 = 0.4,
        // the edges of Line2 in BuildZones.
        court.push_back(Shape::Line({{-4.3f, -4.6f}, {-4.3f, 4.6f}}, 0.08f, kLine).Untinted());
        court.push_back(Shape::Line({{0.4f, -4.6f}, {0.4f, 4.6f}}, 0.08f, kLine).Untinted());
    }
    court.push_back(Shape::Line({{-8.4f, -4.6f}, {8.4f, -4.6f}, {8.4f, 4.6f}, {-8.4f, 4.6f}}, 0.12f,
                                Color::FromBytes(120, 130, 150), true)
                        .Untinted());
    court.push_back(Shape::Ring({-7.0f, 0.0f}, 1.9f, 0.06f, kLine).Untinted());
    court.push_back(Shape::Box({-7.2f, 0.0f}, {2.4f, 2.6f}, Color::FromBytes(220, 70, 50, 70)).Untinted());
    return court;
}

// A disc of radius 0.8 with a highlight on top. The seams colour is read only when beach is false.
std::vector<Shape> Ball(Color skin, Color seams, bool beach) {
    std::vector<Shape> ball = {Shape::Circle({0, 0}, 0.8f, skin).WithOutline(kInk, 0.08f).Untinted()};
    if (beach) {
        const Color slices[] = {Color::FromBytes(240, 60, 60), Color::FromBytes(60, 130, 240),
                                Color::FromBytes(250, 210, 50)};
        // The slices cover 0 to 60, 120 to 180 and 240 to 300 degrees. The skin colour shows in
        // the gaps, so a white skin gives white slices between the coloured ones.
        for (int i = 0; i < 3; ++i) {
            const float start = 120.0f * static_cast<float>(i);
            ball.push_back(Shape::Arc({0, 0}, 0.76f, 0.5f, start, start + 60.0f, slices[i]).Untinted());
        }
        ball.push_back(Shape::Circle({0, 0}, 0.2f, Color::White()).Untinted());
    } else {
        ball.push_back(Shape::Line({{-0.8f, 0}, {0.8f, 0}}, 0.07f, seams).Untinted());
        ball.push_back(Shape::Line({{0, -0.8f}, {0, 0.8f}}, 0.07f, seams).Untinted());
        // The side seams belong to circles centred outside the ball: -0.95 + 0.72 puts the left
        // one's innermost point at x = -0.23, and at 50 degrees it ends about 0.74 from the
        // middle, inside the 0.8 rim.
        ball.push_back(Shape::Arc({-0.95f, 0}, 0.72f, 0.07f, -50.0f, 50.0f, seams).Untinted());
        ball.push_back(Shape::Arc({0.95f, 0}, 0.72f, 0.07f, 130.0f, 230.0f, seams).Untinted());
    }
    ball.push_back(
        Shape::Ellipse({-0.28f, 0.3f}, {0.26f, 0.16f}, Color::White().WithAlpha(0.45f), 30.0f).Untinted());
    return ball;
}

}  // namespace

void RegisterBasketballSprites(engine::SpriteLibrary& sprites) {
    // A player from above, facing +y, in a vest of the seat's colour.
    sprites.Register(
        "CourtPlayer",
        Drawing{{Shape::Ellipse({0.0f, 0.0f}, {0.82f, 0.5f}, Color::White()).WithOutline(kInk, 0.04f),
                 Shape::Box({0.0f, -0.05f}, {0.3f, 0.1f}, Color::White().WithAlpha(0.6f)).Untinted(),
                 Shape::Circle({-0.38f, 0.14f}, 0.1f, kSkin).WithOutline(kInk, 0.03f).Untinted(),
                 Shape::Circle({0.38f, 0.14f}, 0.1f, kSkin).WithOutline(kInk, 0.03f).Untinted(),
                 Shape::Circle({0.0f, 0.02f}, 0.19f, kHair).WithOutline(kInk, 0.03f).Untinted()},
                {0.82f, 0.5f}});
    sprites.Register(
        "Basketball1",
        Drawing{Ball(Color::FromBytes(240, 120, 40), Color::FromBytes(60, 30, 20), false), {1.6f, 1.6f}});
    sprites.Register(
        "Basketball2",
        Drawing{Ball(Color::FromBytes(245, 245, 235), Color::FromBytes(40, 90, 200), false), {1.6f, 1.6f}});
    sprites.Register("Basketball3", Drawing{Ball(Color::White(), kInk, true), {1.6f, 1.6f}});
    sprites.Register("BallShadow",
                     Drawing{{Shape::Ellipse({0, 0}, {1.4f, 1.0f}, Color::FromBytes(0, 0, 0, 80)).Untinted()},
                             {1.4f, 1.0f}});
    // The outer ring's 0.45 is also the radius of the hoop's trigger in BuildCourt.
    sprites.Register("Hoop",
                     Drawing{{Shape::Ring({0, 0}, 0.45f, 0.09f, Color::FromBytes(240, 80, 30)).Untinted(),
                              Shape::Ring({0, 0}, 0.36f, 0.03f, Color::White().WithAlpha(0.8f)).Untinted()}});
    sprites.Register(
        "Backboard",
        Drawing{{Shape::Box({0, 0}, {0.18f, 2.2f}, Color::White()).WithOutline(kInk, 0.04f).Untinted(),
                 Shape::Box({0.04f, 0}, {0.06f, 0.8f}, Color::FromBytes(220, 60, 40)).Untinted()}});
    // A parked car from above, painted by its random colour.
    sprites.Register(
        "ParkedCar",
        Drawing{{Shape::RoundedBox({0, 0}, {1.5f, 0.75f}, 0.35f, Color::White()).WithOutline(kInk, 0.05f),
                 Shape::RoundedBox({0.1f, 0}, {0.7f, 0.56f}, 0.3f, Color::FromBytes(90, 120, 150)).Untinted(),
                 Shape::RoundedBox({0.12f, 0}, {0.5f, 0.5f}, 0.3f, Color::White().WithAlpha(0.35f))},
                {1.5f, 0.75f}});
    // The lights are placed around the car's own origin with its front towards +x: yellow at 0.7
    // and red at -0.7, just inside the body's ends at 0.75. Resizing the car means moving them
    // too.
    sprites.Register(
        "CarLights",
        Drawing{{Shape::Circle({0.7f, 0.26f}, 0.16f, Color::FromBytes(255, 230, 80, 230)).Untinted(),
                 Shape::Circle({0.7f, -0.26f}, 0.16f, Color::FromBytes(255, 230, 80, 230)).Untinted(),
                 Shape::Circle({-0.7f, 0.26f}, 0.14f, Color::FromBytes(255, 60, 40, 230)).Untinted(),
                 Shape::Circle({-0.7f, -0.26f}, 0.14f, Color::FromBytes(255, 60, 40, 230)).Untinted()}});
    // The drawing reaches past the fence by (22.4 - 16.8) / 2 = 2.8 at each side and (12.8 - 9.2)
    // / 2 = 1.8 above and below.
    sprites.Register(
        "BasketCourt",
        Drawing{Court(Color::FromBytes(214, 160, 96), Color::FromBytes(190, 136, 78), true), {22.4f, 12.8f}});
    sprites.Register("BasketCourt2",
                     Drawing{Court(Color::FromBytes(96, 120, 180), Color::FromBytes(84, 104, 160), false),
                             {22.4f, 12.8f}});
    const Color zones[] = {Color::FromBytes(90, 220, 120, 150), Color::FromBytes(80, 170, 255, 150),
                           Color::FromBytes(255, 190, 40, 160)};
    for (int i = 0; i < 3; ++i) {
        // Adding 1 gives PointZone1 to PointZone3, the names BuildLayers forms from its layer
        // number.
        sprites.Register("PointZone" + std::to_string(i + 1),
                         Drawing{{Shape::Circle({0, 0}, 1.05f, zones[i]).Untinted(),
                                  Shape::Ring({0, 0}, 1.05f, 0.08f, Color::White()).Untinted()},
                                 {2.1f, 2.1f}});
    }
    // White and not marked Untinted, so a renderer can give the spark any colour.
    sprites.Register("CourtSpark", Drawing{{Shape::Star({0, 0}, 0.5f, 0.22f, Color::White())}});
}

}  // namespace minigames
