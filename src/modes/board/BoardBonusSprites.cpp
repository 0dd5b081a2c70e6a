/*
 * Draws the bonus art from vector shapes and registers each drawing in the sprite library under a
 * fixed name. Helper functions return the shapes of one object at a chosen place and size, so the
 * same rocket, car or plane serves as a small bag picture and as a full-size board piece. Shape
 * lists go from back to front, which is why the background token comes first in the bag pictures.
 * Other code finds the sprites by these strings, so a name has to change in both places.
 */
#include "modes/board/BoardBonusSprites.h"

#include "engine/render/SpriteLibrary.h"

namespace modes {

namespace {

using engine::Color;
using engine::Drawing;
using engine::Shape;

// Shared colours, with the dark ink serving for most outlines so that the pieces look like one
// set.
const Color kInk = Color::FromBytes(40, 30, 50);
const Color kWhite = Color::White();
const Color kRed = Color::FromBytes(226, 72, 60);
const Color kSteel = Color::FromBytes(150, 160, 180);
const Color kGold = Color::FromBytes(255, 204, 51);
const Color kSky = Color::FromBytes(96, 190, 255);
const Color kGreen = Color::FromBytes(80, 200, 110);
const Color kViolet = Color::FromBytes(170, 100, 240);

// A rocket pointing along +x: the launcher's shot, the flight bonus's picture.
std::vector<Shape> Rocket(glm::vec2 at, float size) {
    // Maps the rocket's own coordinates to the drawing by scaling first and then shifting. With at
    // (0.08, 0.12) and size 0.5 the nose tip (0.42, 0) lands on (0.29, 0.12). Lengths that bypass
    // this helper, such as widths and radii, must be multiplied by size separately.
    const auto p = [at, size](float x, float y) {
        return at + glm::vec2(x, y) * size;
    };
    // The fins come first so the hull covers their inner edge. The nose is 0.22 wide at its base,
    // the same as the hull, so the two widths should change together.
    return {Shape::Polygon({p(-0.3f, 0.0f), p(-0.45f, 0.16f), p(-0.45f, -0.16f)}, kRed).Untinted(),
            Shape::Capsule(p(-0.3f, 0), p(0.2f, 0), 0.22f * size, kWhite)
                .WithOutline(kInk, 0.03f * size)
                .Untinted(),
            Shape::Polygon({p(0.2f, 0.11f), p(0.42f, 0), p(0.2f, -0.11f)}, kRed)
                .WithOutline(kInk, 0.03f * size)
                .Untinted(),
            Shape::Circle(p(0.02f, 0), 0.05f * size, kSky).Untinted()};
}

// The fuse runs up and to the right from the ball, and the spark sits just past its end. All
// offsets scale with size, so the bomb keeps its proportions.
std::vector<Shape> Bomb(glm::vec2 at, float size) {
    return {Shape::Circle(at, 0.22f * size, kInk).WithOutline(kWhite, 0.03f * size).Untinted(),
            Shape::Line({at + glm::vec2(0.12f, 0.14f) * size, at + glm::vec2(0.22f, 0.26f) * size},
                        0.05f * size, kSteel)
                .Untinted(),
            Shape::Star(at + glm::vec2(0.25f, 0.3f) * size, 0.09f * size, 0.04f * size, kGold).Untinted()};
}

std::vector<Shape> Car(glm::vec2 at, float size) {
    const auto p = [at, size](float x, float y) {
        return at + glm::vec2(x, y) * size;
    };
    // The wheels are listed before the body, which hides their inner parts. They reach x = 0.24
    // while the body ends at 0.17, so 0.07 shows on each side. The ink ball and gold star come
    // last and lie on top as the bomb.
    return {Shape::Circle(p(-0.16f, 0.2f), 0.08f * size, kInk).Untinted(),
            Shape::Circle(p(0.16f, 0.2f), 0.08f * size, kInk).Untinted(),
            Shape::Circle(p(-0.16f, -0.2f), 0.08f * size, kInk).Untinted(),
            Shape::Circle(p(0.16f, -0.2f), 0.08f * size, kInk).Untinted(),
            Shape::RoundedBox(p(0, 0), glm::vec2(0.34f, 0.52f) * size, 0.4f, kRed)
                .WithOutline(kInk, 0.03f * size)
                .Untinted(),
            Shape::RoundedBox(p(0, 0.08f), glm::vec2(0.24f, 0.14f) * size, 0.4f, kSky).Untinted(),
            Shape::Circle(p(0, -0.1f), 0.08f * size, kInk).Untinted(),
            Shape::Star(p(0.02f, -0.03f), 0.05f * size, 0.02f * size, kGold).Untinted()};
}

std::vector<Shape> Plane(glm::vec2 at, float size) {
    const auto p = [at, size](float x, float y) {
        return at + glm::vec2(x, y) * size;
    };
    // The plane points along +y, unlike the rocket, with the tail at -0.42 and the propeller bar
    // at 0.5. Wings and tail go under the hull.
    return {Shape::Polygon({p(-0.5f, 0.0f), p(0.5f, 0.0f), p(0.5f, -0.14f), p(-0.5f, -0.14f)}, kSteel)
                .WithOutline(kInk, 0.03f * size)
                .Untinted(),
            Shape::Polygon({p(-0.18f, -0.42f), p(0.18f, -0.42f), p(0.12f, -0.32f), p(-0.12f, -0.32f)}, kSteel)
                .WithOutline(kInk, 0.03f * size)
                .Untinted(),
            Shape::Capsule(p(0, -0.42f), p(0, 0.4f), 0.18f * size, kWhite)
                .WithOutline(kInk, 0.03f * size)
                .Untinted(),
            Shape::Circle(p(0, 0.22f), 0.06f * size, kSky).Untinted(),
            Shape::Box(p(0, 0.5f), glm::vec2(0.34f, 0.04f) * size, kInk).Untinted()};
}

// The bars begin 0.3 from the centre and cross the outer ring at 0.5, leaving the inner ring at
// 0.2 clear around the aiming point. These shapes are not marked Untinted, so the renderer's
// colour can act on them, as AirBombTarget does when it fades the mark.
std::vector<Shape> Crosshair(float size) {
    return {Shape::Ring({0, 0}, 0.5f * size, 0.07f * size, kWhite),
            Shape::Ring({0, 0}, 0.2f * size, 0.05f * size, kWhite),
            Shape::Box({0, 0.45f * size}, glm::vec2(0.06f, 0.3f) * size, kWhite),
            Shape::Box({0, -0.45f * size}, glm::vec2(0.06f, 0.3f) * size, kWhite),
            Shape::Box({0.45f * size, 0}, glm::vec2(0.3f, 0.06f) * size, kWhite),
            Shape::Box({-0.45f * size, 0}, glm::vec2(0.3f, 0.06f) * size, kWhite)};
}

void RegisterBagPictures(engine::SpriteLibrary& sprites) {
    // Each picture sits on a round token in its own colour, so the seven tell apart at a glance.
    const auto token = [](Color colour) {
        // The disc has radius 0.5 and so fills the 1 by 1 picture; whatever is drawn on it has to
        // stay inside that radius.
        return Shape::Circle({0, 0}, 0.5f, colour).WithOutline(kInk, 0.04f).Untinted();
    };
    std::vector<Shape> launcher = {
        token(Color::FromBytes(250, 170, 70)),
        Shape::Box({-0.05f, -0.05f}, {0.5f, 0.16f}, kSteel, 30).WithOutline(kInk, 0.03f).Untinted()};
    // Appended after the tube so the rocket lies over it. At half size it spans only about 0.44
    // units and leaves the token's rim visible.
    for (const Shape& shape : Rocket({0.08f, 0.12f}, 0.5f)) {
        launcher.push_back(shape);
    }
    sprites.Register("BoardBonus0", Drawing{launcher, {1, 1}});
    // The cross is one bar drawn twice with width and height swapped, 0.5 by 0.16 and 0.16 by 0.5.
    sprites.Register("BoardBonus1",
                     Drawing{{token(kGreen), Shape::Box({0, 0}, {0.5f, 0.16f}, kWhite).Untinted(),
                              Shape::Box({0, 0}, {0.16f, 0.5f}, kWhite).Untinted()},
                             {1, 1}});
    sprites.Register(
        "BoardBonus2",
        Drawing{{token(kSky),
                 Shape::Polygon(
                     {{-0.22f, 0.24f}, {0.22f, 0.24f}, {0.2f, -0.05f}, {0, -0.28f}, {-0.2f, -0.05f}}, kWhite)
                     .WithOutline(kInk, 0.03f)
                     .Untinted()},
                {1, 1}});
    std::vector<Shape> car = {token(Color::FromBytes(255, 120, 120))};
    for (const Shape& shape : Car({0, 0}, 0.8f)) {
        car.push_back(shape);
    }
    sprites.Register("BoardBonus3", Drawing{car, {1, 1}});
    sprites.Register("BoardBonus4",
                     Drawing{{token(kViolet), Shape::Ring({0, 0}, 0.3f, 0.07f, kWhite).Untinted(),
                              Shape::Ring({0, 0}, 0.16f, 0.05f, kWhite).Untinted(),
                              Shape::Star({0, 0}, 0.08f, 0.04f, kGold).Untinted()},
                             {1, 1}});
    std::vector<Shape> air = {token(Color::FromBytes(120, 200, 230))};
    // At size 0.6 the wing tips reach x = 0.3 and the propeller y = 0.05 + 0.3 = 0.35, both within
    // the token.
    for (const Shape& shape : Plane({0, 0.05f}, 0.6f)) {
        air.push_back(shape);
    }
    sprites.Register("BoardBonus5", Drawing{air, {1, 1}});
    std::vector<Shape> flight = {token(kGold)};
    // Size 0.9 puts the tail at -0.405 and the nose at 0.378, close to the largest that still fits
    // the token.
    for (const Shape& shape : Rocket({0, 0}, 0.9f)) {
        flight.push_back(shape);
    }
    sprites.Register("BoardBonus6", Drawing{flight, {1, 1}});
}

// Two states of the same bag, sharing cloth colours and nearly the same body size, so that
// swapping the pictures reads as the bag opening instead of a new object.
void RegisterBag(engine::SpriteLibrary& sprites) {
    const Color cloth = Color::FromBytes(176, 112, 60);
    const Color clothDark = Color::FromBytes(130, 78, 40);
    sprites.Register(
        "BoardBagClosed",
        Drawing{{Shape::RoundedBox({0, -0.1f}, {0.7f, 0.6f}, 0.5f, cloth).WithOutline(kInk, 0.04f).Untinted(),
                 Shape::Polygon({{-0.2f, 0.2f}, {0.2f, 0.2f}, {0.28f, 0.38f}, {-0.28f, 0.38f}}, cloth)
                     .WithOutline(kInk, 0.04f)
                     .Untinted(),
                 Shape::Box({0, 0.2f}, {0.44f, 0.07f}, kGold).Untinted(),
                 Shape::Star({0, -0.12f}, 0.16f, 0.07f, kGold).Untinted()},
                {1, 1}});
    sprites.Register(
        "BoardBagOpen",
        Drawing{
            {Shape::RoundedBox({0, -0.12f}, {0.74f, 0.56f}, 0.5f, cloth).WithOutline(kInk, 0.04f).Untinted(),
             Shape::Ellipse({0, 0.15f}, {0.7f, 0.22f}, clothDark).WithOutline(kInk, 0.04f).Untinted(),
             Shape::Star({-0.12f, 0.28f}, 0.12f, 0.05f, kGold).Untinted(),
             Shape::Circle({0.14f, 0.26f}, 0.08f, kSky).Untinted()},
            {1, 1}});
}

void RegisterWorldPieces(engine::SpriteLibrary& sprites) {
    // The pair after the shapes has to leave room for the art. The rocket spans 0.87 by 0.32
    // before outlines and gets 1 by 0.4; enlarging a shape means checking this pair too.
    sprites.Register("BoardRocket", Drawing{Rocket({0, 0}, 1.0f), {1, 0.4f}});
    // The tube points along +y, the way the body faces, while the rocket is drawn along +x. The 90
    // degree turn on the pawn's muzzle brings the two into line.
    sprites.Register(
        "BoardLauncher",
        Drawing{{Shape::Box({0, 0.32f}, {0.16f, 0.5f}, kSteel).WithOutline(kInk, 0.03f).Untinted(),
                 Shape::Box({0, 0.58f}, {0.2f, 0.06f}, kInk).Untinted()}});
    // The faint disc goes in first to lie beneath the rocket, and the white circle goes in last to
    // sit on top. That circle is the one shape here left open to tinting.
    std::vector<Shape> rider = {Shape::Circle({0, -0.05f}, 0.34f, kInk.WithAlpha(0.25f)).Untinted()};
    for (const Shape& shape : Rocket({0, 0}, 1.3f)) {
        rider.push_back(shape);
    }
    rider.push_back(Shape::Circle({0.0f, 0.0f}, 0.13f, kWhite).WithOutline(kInk, 0.03f));
    sprites.Register("BoardRocketRide", Drawing{rider, {1.3f, 0.7f}});
    sprites.Register("BoardBombCar", Drawing{Car({0, 0}, 1.0f), {0.5f, 0.7f}});
    sprites.Register("BoardPlane", Drawing{Plane({0, 0}, 1.0f), {1.0f, 1.0f}});
    sprites.Register("BoardAirBomb", Drawing{Bomb({0, 0}, 1.0f), {0.6f, 0.6f}});
    sprites.Register("BoardCrosshair", Drawing{Crosshair(1.0f), {1.0f, 1.0f}});
    // All three shapes stay tintable, so a single white drawing can take on different colours
    // through its renderer.
    sprites.Register("BoardPortalMarker", Drawing{{Shape::Ring({0, 0}, 0.5f, 0.08f, kWhite),
                                                   Shape::Ring({0, 0}, 0.32f, 0.05f, kWhite),
                                                   Shape::Circle({0, 0}, 0.32f, kWhite.WithAlpha(0.25f))},
                                                  {1.0f, 1.0f}});
    sprites.Register("BoardPortal",
                     Drawing{{Shape::Ellipse({0, 0}, {1.1f, 0.5f}, kViolet.WithAlpha(0.55f)).Untinted(),
                              Shape::Ring({0, 0}, 0.5f, 0.06f, kViolet).Untinted(),
                              Shape::Star({0, 0}, 0.3f, 0.12f, kWhite.WithAlpha(0.8f)).Untinted()},
                             {1.1f, 1.0f}});
    // A thin fill of 0.28 opacity keeps the pawn visible through the bubble, and the solid rim
    // marks its edge at radius 0.5.
    sprites.Register(
        "BoardShieldBubble",
        Drawing{{Shape::Circle({0, 0}, 0.5f, kSky.WithAlpha(0.28f)).Untinted(),
                 Shape::Ring({0, 0}, 0.5f, 0.05f, kSky).Untinted(),
                 Shape::Ellipse({-0.18f, 0.2f}, {0.2f, 0.1f}, kWhite.WithAlpha(0.6f), 40).Untinted()},
                {1.0f, 1.0f}});
    sprites.Register("BoardSmoke", Drawing{{Shape::Circle({-0.15f, 0}, 0.25f, kWhite.WithAlpha(0.7f)),
                                            Shape::Circle({0.15f, 0.05f}, 0.22f, kWhite.WithAlpha(0.7f)),
                                            Shape::Circle({0, 0.18f}, 0.2f, kWhite.WithAlpha(0.7f))},
                                           {0.8f, 0.7f}});
    // Two see-through discs, off-centre from each other. With ordinary blending their overlap
    // reaches about 0.55 opacity, from 1 - 0.65 * 0.7, which gives a darker core.
    sprites.Register("BoardScorch",
                     Drawing{{Shape::Circle({0, 0}, 0.4f, kInk.WithAlpha(0.35f)).Untinted(),
                              Shape::Circle({0.1f, -0.05f}, 0.22f, kInk.WithAlpha(0.3f)).Untinted()},
                             {0.8f, 0.8f}});
}

}  // namespace

// The three groups use separate names and do not depend on each other, so their order is free.
void RegisterBoardBonusSprites(engine::SpriteLibrary& sprites) {
    RegisterBagPictures(sprites);
    RegisterBag(sprites);
    RegisterWorldPieces(sprites);
}

}  // namespace modes
