/*
 * Draws soccer's sprites from simple shapes and registers them by name. Figure and Pitch return
 * shape lists in painting order, later shapes over earlier ones, and RegisterSoccerSprites wraps
 * each list in a Drawing with its size. Shapes marked Untinted keep their own colour, while the
 * others take the tint of whatever shows the sprite.
 */
#include "minigames/arena/soccer/SoccerSprites.h"

#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace minigames {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

const Color kInk = Color::FromBytes(30, 30, 40);
const Color kSkin = Color::FromBytes(240, 196, 150);
const Color kHair = Color::FromBytes(70, 44, 30);
const Color kLine = Color::White().WithAlpha(0.85f);

// A player from above, facing +y: shoulders in the shirt colour, arms, the head with its hair.
std::vector<Shape> Figure(Color shirt, bool tinted, Color gloves) {
    // Only the shirt goes through this, so a tint never reaches the gloves, hair or face.
    auto own = [tinted](Shape shape) {
        return tinted ? shape : shape.Untinted();
    };
    // The face sits at y = 0.1, ahead of the hair at 0.02, which shows the heading; SoccerPlayer's
    // turning also treats +y as the front.
    return {own(Shape::Ellipse({0.0f, 0.0f}, {0.8f, 0.5f}, shirt).WithOutline(kInk, 0.04f)),
            Shape::Circle({-0.38f, 0.12f}, 0.1f, gloves).WithOutline(kInk, 0.03f).Untinted(),
            Shape::Circle({0.38f, 0.12f}, 0.1f, gloves).WithOutline(kInk, 0.03f).Untinted(),
            Shape::Circle({0.0f, 0.02f}, 0.19f, kHair).WithOutline(kInk, 0.03f).Untinted(),
            Shape::Ellipse({0.0f, 0.1f}, {0.24f, 0.18f}, kSkin).Untinted()};
}

std::vector<Shape> Pitch(Color grass, Color stripe, Color outside, bool sand) {
    // The outer box fills the whole sprite and the 16 by 9 playing area covers its middle, so this
    // order matters.
    std::vector<Shape> pitch = {Shape::Box({0, 0}, {22.4f, 12.8f}, outside).Untinted(),
                                Shape::Box({0, 0}, {16.0f, 9.0f}, grass).Untinted()};
    if (!sand) {
        // Stepping by 2 puts stripes 2 wide at x = -7, -3, 1 and 5, with equal bands of plain
        // grass between them.
        for (int i = 0; i < 8; i += 2) {
            pitch.push_back(
                Shape::Box({-7.0f + 2.0f * static_cast<float>(i), 0}, {2.0f, 9.0f}, stripe).Untinted());
        }
    } else {
        // Fourteen ripples run from x = -7.4 to 7.42. Their y cycles through -2.6, 0 and 2.6 and
        // their tilt through 0, 15, 30 and 45, so neighbours differ.
        for (int i = 0; i < 14; ++i) {
            const float x = -7.4f + 1.14f * static_cast<float>(i);
            const float y = (i % 3 - 1) * 2.6f;
            pitch.push_back(
                Shape::Ellipse({x, y}, {0.5f, 0.16f}, stripe, 15.0f * static_cast<float>(i % 4)).Untinted());
        }
    }
    const float w = 0.07f;
    pitch.push_back(Shape::Line({{-8, -4.5f}, {8, -4.5f}, {8, 4.5f}, {-8, 4.5f}}, w, kLine, true).Untinted());
    pitch.push_back(Shape::Line({{0, -4.5f}, {0, 4.5f}}, w, kLine).Untinted());
    pitch.push_back(Shape::Ring({0, 0}, 1.3f, w, kLine).Untinted());
    pitch.push_back(Shape::Circle({0, 0}, 0.1f, kLine).Untinted());
    // Multiplying x by side mirrors one set of coordinates to both ends.
    for (float side : {-1.0f, 1.0f}) {
        pitch.push_back(
            Shape::Line({{8 * side, -2.2f}, {6.6f * side, -2.2f}, {6.6f * side, 2.2f}, {8 * side, 2.2f}}, w,
                        kLine)
                .Untinted());
        // The goal: posts and a net behind the line.
        pitch.push_back(
            Shape::Box({8.4f * side, 0}, {0.8f, 2.6f}, Color::FromBytes(235, 235, 240, 120)).Untinted());
        // Six net lines from y = -1.1 to 1.1 in steps of 0.44, inside the mouth's 1.3.
        for (int i = 0; i < 6; ++i) {
            const float y = -1.1f + 0.44f * static_cast<float>(i);
            pitch.push_back(
                Shape::Line({{8.0f * side, y}, {8.8f * side, y}}, 0.025f, Color::FromBytes(90, 90, 100, 160))
                    .Untinted());
        }
        // Posts come after the net so that they lie on top of it, at the corners where the walls
        // turn into the goal.
        pitch.push_back(
            Shape::Circle({8.0f * side, 1.3f}, 0.12f, Color::White()).WithOutline(kInk, 0.03f).Untinted());
        pitch.push_back(
            Shape::Circle({8.0f * side, -1.3f}, 0.12f, Color::White()).WithOutline(kInk, 0.03f).Untinted());
    }
    return pitch;
}

}  // namespace

void RegisterSoccerSprites(engine::SpriteLibrary& sprites) {
    // The shirt takes the seat's colour.
    sprites.Register("SoccerPlayer", Drawing{Figure(Color::White(), true, kSkin), {0.8f, 0.5f}});
    // Both keepers pass false for tinted, so their shirts keep these fixed colours.
    sprites.Register(
        "KeeperRed",
        Drawing{Figure(Color::FromBytes(250, 150, 30), false, Color::FromBytes(60, 200, 90)), {0.8f, 0.5f}});
    sprites.Register(
        "KeeperBlue",
        Drawing{Figure(Color::FromBytes(150, 80, 220), false, Color::FromBytes(60, 200, 90)), {0.8f, 0.5f}});
    std::vector<Shape> ball = {
        Shape::Circle({0, 0}, 0.5f, Color::White()).WithOutline(kInk, 0.06f).Untinted(),
        Shape::Star({0, 0}, 0.2f, 0.16f, kInk).Untinted()};
    // Five spots, 72 degrees apart, starting at the top. Their far edge is at 0.38 + 0.1 = 0.48,
    // just inside the ball's radius of 0.5.
    for (int i = 0; i < 5; ++i) {
        const float angle = glm::radians(90.0f + 72.0f * static_cast<float>(i));
        ball.push_back(
            Shape::Circle({0.38f * std::cos(angle), 0.38f * std::sin(angle)}, 0.1f, kInk).Untinted());
    }
    sprites.Register("SoccerBall", Drawing{ball, {1.0f, 1.0f}});
    // The size must match the outer box in Pitch, 22.4 by 12.8.
    sprites.Register("SoccerPitch",
                     Drawing{Pitch(Color::FromBytes(78, 160, 74), Color::FromBytes(70, 148, 66),
                                   Color::FromBytes(52, 120, 60), false),
                             {22.4f, 12.8f}});
    sprites.Register("SoccerPitch2",
                     Drawing{Pitch(Color::FromBytes(238, 210, 150), Color::FromBytes(220, 188, 126),
                                   Color::FromBytes(64, 170, 200), true),
                             {22.4f, 12.8f}});
    // Left tintable, so one white star can serve for sparks of different colours.
    sprites.Register("GoalSpark", Drawing{{Shape::Star({0, 0}, 0.5f, 0.22f, Color::White())}});
}

}  // namespace minigames
