/*
 * Composes the reward pictures in code from layered shapes and registers each one under the name
 * that screens later use to ask for it. Every helper returns one finished Drawing in a space about
 * one unit wide, centred on the origin with y pointing up. The order of shapes matters, because
 * later ones cover earlier ones. The wheel picture also depends on FortuneWheelManager for its
 * number of sectors, so its geometry has to agree with the prize labels laid over it.
 */
#include "progression/rewards/RewardSprites.h"

#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/SpriteLibrary.h"
#include "progression/rewards/FortuneWheelManager.h"

namespace progression {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

// One dark colour serves the outlines and the small dark details such as the keyhole, the llama's
// eye and the play triangle, so the pictures look like one set.
constexpr Color kInk = Color::FromBytes(43, 35, 64);

// Degrees run counter-clockwise from the right-hand side, so 90 gives (0, radius), the top of the
// circle.
glm::vec2 OnCircle(float radius, float degrees) {
    const float r = glm::radians(degrees);
    return {radius * std::cos(r), radius * std::sin(r)};
}

// Returns the centre followed by 13 arc points, both ends included, so neighbouring slices share
// an edge exactly. A slice from 90 to 135 degrees advances 3.75 degrees per step.
std::vector<glm::vec2> Slice(float radius, float from, float to) {
    std::vector<glm::vec2> points{{0.0f, 0.0f}};
    constexpr int steps = 12;
    for (int i = 0; i <= steps; ++i) {
        points.push_back(OnCircle(radius, from + (to - from) * static_cast<float>(i) / steps));
    }
    return points;
}

// The ribbon comes after the box and the lid so that it crosses both: it runs from -0.42 to 0.30,
// just past the box bottom at -0.40 and the lid top at 0.29. The bow loops follow, and the knot
// goes last to hide where they meet.
Drawing Gift() {
    const Color box = Color::FromBytes(236, 64, 122);
    const Color ribbon = Color::FromBytes(255, 214, 64);
    return Drawing{{
        Shape::RoundedBox({0, -0.12f}, {0.76f, 0.56f}, 0.12f, box).WithOutline(kInk, 0.035f).Untinted(),
        Shape::RoundedBox({0, 0.2f}, {0.86f, 0.18f}, 0.2f, Color::Lerp(box, Color::White(), 0.15f))
            .WithOutline(kInk, 0.035f)
            .Untinted(),
        Shape::Box({0, -0.06f}, {0.14f, 0.72f}, ribbon).Untinted(),
        Shape::Ellipse({-0.14f, 0.36f}, {0.3f, 0.18f}, ribbon, 25).WithOutline(kInk, 0.03f).Untinted(),
        Shape::Ellipse({0.14f, 0.36f}, {0.3f, 0.18f}, ribbon, -25).WithOutline(kInk, 0.03f).Untinted(),
        Shape::Circle({0, 0.32f}, 0.07f, ribbon).WithOutline(kInk, 0.03f).Untinted(),
    }};
}

// Layers run from the gold disc through the slices and dividers to the hub. There are eight
// colours indexed by sector, so kSectorAngles must not grow past eight entries without more
// colours. WheelScreen puts prize k at 90 + kSectorAngles[k] degrees, which matches the slice
// centre here only while that angle equals 45k + 22.5.
Drawing Wheel() {
    const Color colours[] = {Color::FromBytes(255, 82, 82),  Color::FromBytes(255, 171, 64),
                             Color::FromBytes(255, 224, 64), Color::FromBytes(105, 220, 90),
                             Color::FromBytes(64, 196, 255), Color::FromBytes(92, 120, 255),
                             Color::FromBytes(190, 90, 255), Color::FromBytes(255, 100, 200)};
    Drawing wheel{
        {Shape::Circle({0, 0}, 0.5f, Color::FromBytes(255, 200, 60)).WithOutline(kInk, 0.02f).Untinted()}};
    // Sector k is centred where a turn to minus its angle brings it under the pointer at the top.
    for (size_t k = 0; k < FortuneWheelManager::kSectorAngles.size(); ++k) {
        // Sector 0 is centred at 112.5 degrees and spans 90 to 135, just left of the top. Sector 7
        // is centred at 427.5, the same as 67.5, and ends at the top again, which closes the ring.
        const float centre = 90.0f + 45.0f * static_cast<float>(k) + 22.5f;
        wheel.shapes.push_back(
            Shape::Polygon(Slice(0.44f, centre - 22.5f, centre + 22.5f), colours[k]).Untinted());
    }
    // Dividers lie on the edges between slices and must follow them, or the next slice would cover
    // half of each line. The dots sit at radius 0.47, midway across the gold band left between the
    // slices at 0.44 and the disc edge at 0.5.
    for (int k = 0; k < 8; ++k) {
        const float edge = 90.0f + 45.0f * static_cast<float>(k);
        wheel.shapes.push_back(
            Shape::Line({{0, 0}, OnCircle(0.44f, edge)}, 0.012f, Color::White()).Untinted());
        wheel.shapes.push_back(Shape::Circle(OnCircle(0.47f, edge), 0.018f, Color::White()).Untinted());
    }
    // The hub goes last to cover the point where all the slice tips and divider lines meet.
    wheel.shapes.push_back(
        Shape::Circle({0, 0}, 0.08f, Color::FromBytes(255, 214, 64)).WithOutline(kInk, 0.02f).Untinted());
    return wheel;
}

Drawing Pointer() {
    return Drawing{
        {Shape::Polygon({{-0.3f, 0.4f}, {0.3f, 0.4f}, {0.0f, -0.45f}}, Color::FromBytes(255, 64, 64))
             .WithOutline(kInk, 0.05f)
             .Untinted(),
         Shape::Circle({0, 0.28f}, 0.1f, Color::White()).Untinted()}};
}

// The lid is a whole ellipse whose lower part overlaps the box, so the band, straps and lock have
// to come after it to stay visible.
Drawing Chest() {
    const Color wood = Color::FromBytes(176, 102, 48);
    const Color gold = Color::FromBytes(255, 204, 51);
    return Drawing{{
        Shape::RoundedBox({0, -0.16f}, {0.86f, 0.46f}, 0.1f, wood).WithOutline(kInk, 0.035f).Untinted(),
        Shape::Ellipse({0, 0.12f}, {0.86f, 0.5f}, Color::Lerp(wood, Color::White(), 0.12f))
            .WithOutline(kInk, 0.035f)
            .Untinted(),
        Shape::Box({0, 0.02f}, {0.88f, 0.07f}, gold).Untinted(),
        Shape::Box({-0.3f, -0.02f}, {0.08f, 0.78f}, gold).Untinted(),
        Shape::Box({0.3f, -0.02f}, {0.08f, 0.78f}, gold).Untinted(),
        Shape::RoundedBox({0, -0.06f}, {0.16f, 0.2f}, 0.3f, gold).WithOutline(kInk, 0.03f).Untinted(),
        Shape::Circle({0, -0.06f}, 0.03f, kInk).Untinted(),
    }};
}

// Legs come first so that the body hides their tops, and the neck, head and ears are stacked over
// the body in turn.
Drawing Llama() {
    const Color stripes[] = {Color::FromBytes(255, 94, 160), Color::FromBytes(255, 214, 64),
                             Color::FromBytes(80, 210, 255), Color::FromBytes(130, 230, 110)};
    Drawing llama{{
        Shape::Capsule({-0.2f, -0.2f}, {-0.2f, -0.44f}, 0.1f, stripes[2])
            .WithOutline(kInk, 0.025f)
            .Untinted(),
        Shape::Capsule({0.14f, -0.2f}, {0.14f, -0.44f}, 0.1f, stripes[3])
            .WithOutline(kInk, 0.025f)
            .Untinted(),
        Shape::Ellipse({-0.04f, -0.1f}, {0.7f, 0.36f}, stripes[0]).WithOutline(kInk, 0.03f).Untinted(),
        Shape::Capsule({0.2f, -0.02f}, {0.24f, 0.3f}, 0.18f, stripes[1]).WithOutline(kInk, 0.03f).Untinted(),
        Shape::Ellipse({0.3f, 0.34f}, {0.28f, 0.18f}, stripes[1]).WithOutline(kInk, 0.03f).Untinted(),
        Shape::Ellipse({0.18f, 0.47f}, {0.07f, 0.16f}, stripes[0], -15).WithOutline(kInk, 0.02f).Untinted(),
        Shape::Ellipse({0.28f, 0.48f}, {0.07f, 0.16f}, stripes[2], 10).WithOutline(kInk, 0.02f).Untinted(),
        Shape::Circle({0.33f, 0.37f}, 0.03f, kInk).Untinted(),
        Shape::Circle({0.43f, 0.31f}, 0.018f, kInk).Untinted(),
        Shape::Ellipse({-0.4f, -0.02f}, {0.12f, 0.2f}, stripes[3], 30).WithOutline(kInk, 0.02f).Untinted(),
    }};
    // The paper fringes of a piñata across the body.
    for (int i = 0; i < 3; ++i) {
        // The strips stand at x = -0.28, -0.10 and 0.08, within the body. Their colour index runs
        // 1, 2, 3 and so misses stripes[0], the body's own colour, on which a strip would vanish.
        const float x = -0.28f + 0.18f * static_cast<float>(i);
        llama.shapes.push_back(Shape::Box({x, -0.1f}, {0.06f, 0.3f}, stripes[(i + 1) % 4]).Untinted());
    }
    return llama;
}

// Twelve rays, each 12 degrees wide and 30 apart, leave gaps of 18 degrees. The picture repeats
// every 30 degrees, so it has no visible start when turned.
Drawing Rays() {
    Drawing rays;
    for (int i = 0; i < 12; ++i) {
        const float at = 30.0f * static_cast<float>(i);
        rays.shapes.push_back(Shape::Polygon({{0, 0}, OnCircle(0.5f, at - 6.0f), OnCircle(0.5f, at + 6.0f)},
                                             Color::White().WithAlpha(0.35f)));
    }
    rays.shapes.push_back(Shape::Circle({0, 0}, 0.16f, Color::White().WithAlpha(0.5f)));
    return rays;
}

}  // namespace

// The names are the link to the screens: WheelScreen asks for "RewardWheel" and "RewardPointer" by
// these exact strings, so a rename has to be made on both sides.
void RegisterRewardSprites(engine::SpriteLibrary& sprites) {
    sprites.Register("RewardGift", Gift());
    sprites.Register("RewardWheel", Wheel());
    sprites.Register("RewardPointer", Pointer());
    sprites.Register("RewardChest", Chest());
    sprites.Register("RewardLlama", Llama());
    sprites.Register("RewardRays", Rays());
    sprites.Register("RewardPiece",
                     Drawing{{Shape::Polygon({{-0.4f, -0.3f}, {0.4f, -0.4f}, {0.2f, 0.4f}}, Color::White())
                                  .WithOutline(kInk, 0.06f)}});
    sprites.Register("RewardConfetti", Drawing{{Shape::Box({0, 0}, {0.5f, 0.9f}, Color::White())}});
    sprites.Register("RewardSparkle", Drawing{{Shape::Star({0, 0}, 0.5f, 0.2f, Color::White())}});
    sprites.Register(
        "RewardTick",
        Drawing{{Shape::Circle({0, 0}, 0.48f, Color::FromBytes(46, 184, 92)).Untinted(),
                 Shape::Line({{-0.22f, 0.0f}, {-0.05f, -0.17f}, {0.24f, 0.18f}}, 0.1f, Color::White())
                     .Untinted()}});
    // Only the triangle is marked Untinted here; the white plate is not, unlike the disc of the
    // tick above.
    sprites.Register(
        "RewardVideo",
        Drawing{{Shape::RoundedBox({0, 0}, {0.9f, 0.64f}, 0.25f, Color::White()),
                 Shape::Polygon({{-0.12f, -0.17f}, {-0.12f, 0.17f}, {0.18f, 0.0f}}, kInk).Untinted()}});
}

}  // namespace progression
