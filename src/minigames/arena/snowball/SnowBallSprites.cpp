/*
 * Builds the snowball round's pictures from simple shapes and registers each one in the sprite
 * library under a string name. The shapes of a drawing are listed from back to front, so a later
 * one covers an earlier one where they overlap. White parts are left open to a tint such as the
 * seat's colour, while parts marked Untinted keep the colour written here. All drawings but the
 * floe have fixed sizes; the floe is measured from the rectangle that SnowBallIce() returns.
 */
#include "minigames/arena/snowball/SnowBallSprites.h"

#include "engine/render/SpriteLibrary.h"
#include "minigames/arena/snowball/SnowBallScene.h"

namespace minigames {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

const Color kInk = Color::FromBytes(40, 30, 50);
const Color kSkin = Color::FromBytes(250, 214, 170);
const Color kSnow = Color::FromBytes(250, 252, 255);
const Color kSnowShade = Color::FromBytes(206, 224, 240);

}  // namespace

// The names are lookup keys, so renaming one here means renaming it wherever the sprite is used.
void RegisterSnowBallSprites(engine::SpriteLibrary& sprites) {
    // A bundled-up player from above, facing +y: a round coat in the seat's colour, the face, a
    // bobble hat and two mittens.
    sprites.Register(
        "SnowFigure",
        Drawing{
            {Shape::Ellipse({0.0f, -0.04f}, {0.84f, 0.74f}, Color::White()).WithOutline(kInk, 0.05f),
             Shape::Circle({0.33f, 0.14f}, 0.11f, Color::White()).WithOutline(kInk, 0.03f),
             Shape::Circle({-0.33f, 0.14f}, 0.11f, Color::White()).WithOutline(kInk, 0.03f),
             Shape::Circle({0.0f, 0.04f}, 0.24f, kSkin).WithOutline(kInk, 0.035f).Untinted(),
             Shape::Polygon({{-0.06f, 0.24f}, {0.06f, 0.24f}, {0.0f, 0.42f}}, Color::FromBytes(255, 140, 40))
                 .WithOutline(kInk, 0.02f)
                 .Untinted(),
             Shape::Arc({0.0f, 0.04f}, 0.25f, 0.12f, 200.0f, 340.0f, kSnow).Untinted(),
             Shape::Circle({0.0f, -0.06f}, 0.16f, Color::White()).WithOutline(kInk, 0.03f),
             Shape::Circle({0.0f, -0.08f}, 0.07f, kSnow).WithOutline(kInk, 0.02f).Untinted()},
            {1.0f, 1.0f}});
    // Knocked flat: the coat spread out, the hat rolled off.
    sprites.Register(
        "SnowFallen",
        Drawing{{Shape::Ellipse({0.0f, 0.0f}, {1.0f, 0.56f}, Color::White()).WithOutline(kInk, 0.05f),
                 Shape::Circle({-0.36f, 0.0f}, 0.2f, kSkin).WithOutline(kInk, 0.03f).Untinted(),
                 Shape::Circle({-0.6f, 0.22f}, 0.1f, Color::White()).WithOutline(kInk, 0.03f),
                 Shape::Star({0.1f, 0.32f}, 0.12f, 0.05f, Color::FromBytes(255, 230, 90)).Untinted(),
                 Shape::Star({0.36f, 0.3f}, 0.09f, 0.035f, Color::FromBytes(255, 240, 130)).Untinted()},
                {1.2f, 0.8f}});
    // The radius of 0.5 fills the 1 by 1 drawing, so a renderer's scale is also the ball's
    // diameter. No part is Untinted, so a tint would reach the whole ball.
    sprites.Register(
        "SnowBall",
        Drawing{{Shape::Circle({0.0f, 0.0f}, 0.5f, kSnow).WithOutline(Color::FromBytes(120, 150, 180), 0.05f),
                 Shape::Arc({0.0f, 0.0f}, 0.46f, 0.12f, 200.0f, 340.0f, kSnowShade),
                 Shape::Circle({-0.16f, 0.18f}, 0.1f, Color::White())},
                {1.0f, 1.0f}});
    // Uses the same 1 by 1 frame as SnowBall, so both line up at equal scale. The farthest speckle
    // ends about 0.35 from the centre, well inside the ball's 0.5.
    sprites.Register("SnowBallSpeckles", Drawing{{Shape::Circle({0.22f, 0.1f}, 0.06f, kSnowShade),
                                                  Shape::Circle({-0.2f, -0.18f}, 0.05f, kSnowShade),
                                                  Shape::Circle({0.05f, -0.28f}, 0.045f, kSnowShade),
                                                  Shape::Circle({-0.28f, 0.12f}, 0.04f, kSnowShade)},
                                                 {1.0f, 1.0f}});
    sprites.Register("SnowFlake", Drawing{{Shape::Star({0.0f, 0.0f}, 0.5f, 0.3f, Color::White()),
                                           Shape::Circle({0.0f, 0.0f}, 0.28f, Color::White())}});
    // The floe: ice with a snowy rim, a few cracks and drifts, in dark water.
    const WorldRect ice = SnowBallIce();
    // The boxes below are centred on the drawing's origin, while the row of bumps uses the
    // rectangle's own coordinates. The two line up as long as the rectangle is centred on the
    // origin.
    const float width = ice.right - ice.left;
    const float height = ice.top - ice.bottom;
    // Snow reaches 0.2 past the rectangle and the ice stops 0.05 inside it, which leaves a rim
    // 0.25 wide. The water box is shifted down 0.12, so it shows mostly along the bottom edge.
    // Drifts and cracks sit at fixed places and don't follow a change of the rectangle's size.
    std::vector<Shape> floe = {
        Shape::RoundedBox({0.0f, -0.12f}, {width + 0.5f, height + 0.5f}, 0.12f, Color::FromBytes(30, 80, 130))
            .Untinted(),
        Shape::RoundedBox({0.0f, 0.0f}, {width + 0.4f, height + 0.4f}, 0.12f, kSnow).Untinted(),
        Shape::RoundedBox({0.0f, 0.0f}, {width - 0.1f, height - 0.1f}, 0.1f, Color::FromBytes(190, 226, 248))
            .Untinted(),
        Shape::Ellipse({-3.4f, 1.6f}, {3.2f, 1.4f}, Color::FromBytes(212, 238, 252), 15.0f).Untinted(),
        Shape::Ellipse({3.0f, -1.4f}, {3.6f, 1.5f}, Color::FromBytes(212, 238, 252), -10.0f).Untinted(),
        Shape::Line({{-1.0f, 3.6f}, {-0.6f, 2.4f}, {-1.1f, 1.4f}}, 0.05f, Color::FromBytes(150, 196, 226))
            .Untinted(),
        Shape::Line({{4.6f, -3.6f}, {4.1f, -2.6f}, {4.5f, -1.9f}}, 0.05f, Color::FromBytes(150, 196, 226))
            .Untinted(),
        Shape::Line({{-6.8f, -1.0f}, {-5.8f, -0.7f}, {-5.2f, -1.2f}}, 0.05f, Color::FromBytes(150, 196, 226))
            .Untinted()};
    for (int i = 0; i < 14; ++i) {
        // The half step centres each bump in one of 14 equal slots: with a width of 14 the first
        // lies 0.5 from the left edge and the last 0.5 from the right.
        const float x = ice.left + width * (static_cast<float>(i) + 0.5f) / 14.0f;
        floe.push_back(Shape::Circle({x, ice.top + 0.16f}, 0.22f, kSnow).Untinted());
        floe.push_back(Shape::Circle({x, ice.bottom - 0.16f}, 0.22f, kSnow).Untinted());
    }
    sprites.Register("SnowBallFloe", Drawing{floe, {width + 0.5f, height + 0.6f}});
    // Ripples in the water around the floe.
    sprites.Register(
        "SnowRipple",
        Drawing{{Shape::Arc({0.0f, 0.0f}, 0.5f, 0.06f, 20.0f, 160.0f, Color::FromBytes(90, 150, 200))}});
}

}  // namespace minigames
