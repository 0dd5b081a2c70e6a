/*
 * Draws the car and tank pictures from simple shapes in code and registers them with the sprite
 * library under numbered names. A number picks a car from a table, while a tank's hull, turret and
 * accent are worked out from its number. Parts meant to take the seat's colour go through Tint()
 * and the rest through Own() or Untinted(), so one sprite serves all seats. Shapes are painted in
 * list order, later ones on top, so the order of the push_back calls is part of each picture.
 */
#include "progression/shop/VehicleSprites.h"

#include <array>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace progression {

namespace {

using engine::Color;
using engine::Drawing;
using engine::Shape;

constexpr Color kInk = Color::FromBytes(43, 35, 64);
// White is the base for the parts that take the seat's colour. Another colour here would mix with
// the tint.
constexpr Color kSeat = Color::White();
constexpr Color kTyre = Color::FromBytes(50, 46, 60);
constexpr Color kRim = Color::FromBytes(200, 205, 215);
constexpr Color kGlass = Color::FromBytes(150, 215, 255);
// The outline width, in the same units as the shapes, whose drawings are roughly 1 wide and
// centred on 0.
constexpr float kEdge = 0.024f;

// The fill stays open to the tint of the image that shows the sprite.
Shape Tint(const Shape& shape) {
    return shape.WithOutline(kInk, kEdge);
}
// Has the same outline as Tint(), but the shape keeps its own colours whatever the seat. Glass,
// tyres and guns use it.
Shape Own(const Shape& shape) {
    return shape.WithOutline(kInk, kEdge).Untinted();
}

// The rim is half the tyre's radius, so a tyre of 0.1 gets a rim of 0.05. It is added second, or
// the tyre would cover it.
void Wheel(std::vector<Shape>& shapes, glm::vec2 at, float radius) {
    shapes.push_back(Own(Shape::Circle(at, radius, kTyre)));
    shapes.push_back(Shape::Circle(at, radius * 0.5f, kRim).Untinted());
}

enum class Body { Sedan, Sports, Truck, Van, Buggy, Bus, Racer, Jeep, Beetle };

// A body shape and one small decoration. The flag decides what the accent colours: a stripe along
// the side when true, a round dot near the front when false.
struct Car {
    Body body;
    Color accent;
    bool stripe;
};

// Car number n is at index n - 1. The second nine repeat the bodies of the first nine in the same
// order, with the decoration switched: car 1 is a sedan with a dot and car 10 a sedan with a
// stripe. If kCarCount grew without new rows, the extra cars would silently become sedans.
constexpr std::array<Car, kCarCount> kCars = {{
    {Body::Sedan, Color::FromBytes(255, 255, 255), false},
    {Body::Sports, Color::FromBytes(255, 255, 255), true},
    {Body::Truck, Color::FromBytes(255, 204, 51), false},
    {Body::Van, Color::FromBytes(255, 255, 255), true},
    {Body::Buggy, Color::FromBytes(255, 138, 31), false},
    {Body::Bus, Color::FromBytes(255, 255, 255), false},
    {Body::Racer, Color::FromBytes(255, 255, 255), true},
    {Body::Jeep, Color::FromBytes(90, 120, 60), false},
    {Body::Beetle, Color::FromBytes(255, 255, 255), false},
    {Body::Sedan, Color::FromBytes(43, 35, 64), true},
    {Body::Sports, Color::FromBytes(255, 204, 51), false},
    {Body::Truck, Color::FromBytes(226, 64, 64), true},
    {Body::Van, Color::FromBytes(60, 141, 222), false},
    {Body::Buggy, Color::FromBytes(46, 184, 92), true},
    {Body::Bus, Color::FromBytes(255, 204, 51), true},
    {Body::Racer, Color::FromBytes(255, 204, 51), false},
    {Body::Jeep, Color::FromBytes(226, 64, 64), true},
    {Body::Beetle, Color::FromBytes(255, 170, 200), true},
}};

// Cars face right. In most bodies the upper parts come first and the main body covers their lower
// edges; wheels follow, and the accent is put on at the end.
Drawing CarDrawing(const Car& car) {
    std::vector<Shape> s;
    switch (car.body) {
        case Body::Sedan:
            s.push_back(
                Tint(Shape::Polygon({{-0.3f, 0.0f}, {-0.18f, 0.2f}, {0.16f, 0.2f}, {0.3f, 0.0f}}, kSeat)));
            s.push_back(Own(Shape::Polygon(
                {{-0.22f, 0.02f}, {-0.14f, 0.16f}, {-0.02f, 0.16f}, {-0.02f, 0.02f}}, kGlass)));
            s.push_back(Own(
                Shape::Polygon({{0.02f, 0.02f}, {0.02f, 0.16f}, {0.13f, 0.16f}, {0.22f, 0.02f}}, kGlass)));
            // The body reaches up to y 0.03 and so covers the bottom of the cabin at 0 and of the
            // windows at 0.02, which hides the joins.
            s.push_back(Tint(Shape::RoundedBox({0, -0.06f}, {0.9f, 0.18f}, 0.4f, kSeat)));
            Wheel(s, {-0.27f, -0.15f}, 0.1f);
            Wheel(s, {0.27f, -0.15f}, 0.1f);
            break;
        case Body::Sports:
            s.push_back(Tint(Shape::Polygon({{-0.45f, -0.12f},
                                             {-0.4f, 0.02f},
                                             {-0.1f, 0.14f},
                                             {0.14f, 0.12f},
                                             {0.45f, -0.02f},
                                             {0.45f, -0.12f}},
                                            kSeat)));
            s.push_back(Own(
                Shape::Polygon({{-0.06f, 0.06f}, {-0.02f, 0.12f}, {0.12f, 0.1f}, {0.2f, 0.04f}}, kGlass)));
            s.push_back(Own(Shape::Box({-0.44f, 0.06f}, {0.06f, 0.12f}, kTyre)));
            Wheel(s, {-0.27f, -0.13f}, 0.09f);
            Wheel(s, {0.28f, -0.13f}, 0.09f);
            break;
        case Body::Truck:
            s.push_back(Tint(Shape::RoundedBox({0.22f, 0.04f}, {0.32f, 0.34f}, 0.2f, kSeat)));
            s.push_back(Own(Shape::Box({0.28f, 0.1f}, {0.14f, 0.12f}, kGlass)));
            s.push_back(Tint(Shape::Box({-0.16f, -0.04f}, {0.5f, 0.2f}, kSeat)));
            s.push_back(Own(Shape::Box({0, -0.13f}, {0.92f, 0.06f}, kTyre)));
            Wheel(s, {-0.28f, -0.18f}, 0.11f);
            Wheel(s, {0.26f, -0.18f}, 0.11f);
            break;
        case Body::Van:
            s.push_back(Tint(Shape::RoundedBox({-0.04f, 0.04f}, {0.84f, 0.4f}, 0.25f, kSeat)));
            s.push_back(
                Own(Shape::Polygon({{0.2f, 0.04f}, {0.2f, 0.2f}, {0.3f, 0.2f}, {0.37f, 0.04f}}, kGlass)));
            s.push_back(Own(Shape::Box({-0.12f, 0.12f}, {0.3f, 0.12f}, kGlass)));
            Wheel(s, {-0.26f, -0.17f}, 0.1f);
            Wheel(s, {0.24f, -0.17f}, 0.1f);
            break;
        case Body::Buggy:
            // The bars come first so that their feet, at y -0.02, disappear behind the body, whose
            // top is at 0.02.
            s.push_back(Own(Shape::Line({{-0.2f, -0.02f}, {-0.06f, 0.22f}, {0.14f, 0.22f}, {0.22f, -0.02f}},
                                        0.04f, kTyre)));
            s.push_back(Tint(
                Shape::Polygon({{-0.34f, -0.12f}, {-0.28f, 0.02f}, {0.3f, 0.02f}, {0.38f, -0.12f}}, kSeat)));
            Wheel(s, {-0.3f, -0.15f}, 0.14f);
            Wheel(s, {0.3f, -0.15f}, 0.14f);
            break;
        case Body::Bus:
            s.push_back(Tint(Shape::RoundedBox({0, 0.06f}, {0.96f, 0.42f}, 0.15f, kSeat)));
            // Four windows at x -0.33, -0.13, 0.07 and 0.27. They are 0.14 wide at a step of 0.2,
            // which leaves posts of 0.06 between them.
            for (int w = 0; w < 4; ++w) {
                s.push_back(
                    Own(Shape::Box({-0.33f + 0.2f * static_cast<float>(w), 0.14f}, {0.14f, 0.12f}, kGlass)));
            }
            Wheel(s, {-0.28f, -0.16f}, 0.09f);
            Wheel(s, {0.3f, -0.16f}, 0.09f);
            break;
        case Body::Racer:
            s.push_back(Own(Shape::Box({-0.4f, 0.06f}, {0.08f, 0.14f}, kTyre)));
            s.push_back(Tint(Shape::Polygon({{-0.44f, -0.1f},
                                             {-0.42f, 0.02f},
                                             {-0.1f, 0.04f},
                                             {0.04f, 0.1f},
                                             {0.12f, 0.04f},
                                             {0.48f, -0.04f},
                                             {0.48f, -0.1f}},
                                            kSeat)));
            s.push_back(Own(Shape::Circle({0.0f, 0.1f}, 0.06f, kTyre)));
            Wheel(s, {-0.3f, -0.12f}, 0.11f);
            Wheel(s, {0.32f, -0.12f}, 0.09f);
            break;
        case Body::Jeep:
            s.push_back(Tint(Shape::Box({-0.04f, -0.02f}, {0.8f, 0.22f}, kSeat)));
            s.push_back(Own(Shape::Line({{-0.24f, 0.08f}, {-0.24f, 0.26f}, {0.14f, 0.26f}, {0.2f, 0.08f}},
                                        0.04f, kTyre)));
            s.push_back(Own(Shape::Circle({-0.46f, 0.0f}, 0.1f, kTyre)));
            Wheel(s, {-0.26f, -0.16f}, 0.12f);
            Wheel(s, {0.26f, -0.16f}, 0.12f);
            break;
        case Body::Beetle:
            // Angles 0 to 180 give the upper half of the round shape, so the body has a flat
            // underside at y -0.1 for the wheels to overlap.
            s.push_back(Tint(Shape::Arc({0, -0.1f}, 0.4f, 0.4f, 0, 180, kSeat)));
            s.push_back(Own(Shape::Arc({0, -0.06f}, 0.28f, 0.12f, 30, 150, kGlass)));
            Wheel(s, {-0.24f, -0.14f}, 0.1f);
            Wheel(s, {0.24f, -0.14f}, 0.1f);
            break;
    }
    // The position is the same for all nine bodies, so a new body needs some surface around y
    // -0.05 for the stripe and around x 0.4 for the dot. The stripe has no outline.
    if (car.stripe) {
        s.push_back(Shape::Box({0.0f, -0.05f}, {0.6f, 0.04f}, car.accent).Untinted());
    } else {
        s.push_back(Own(Shape::Circle({0.4f, -0.04f}, 0.035f, car.accent)));
    }
    return Drawing{s};
}

enum class Hull { Round, Wedge, Heavy, Light, Boxy };

struct Tank {
    Hull hull;
    int turret;  // 0 dome, 1 box, 2 twin barrels, 3 long gun
};

// The track and its rims come first and the hull is laid over the upper edge of the track. The
// width sets the track and the rims, and also the round hull; the other hulls have fixed sizes, so
// changing the width means checking them too.
Drawing HullDrawing(Hull hull) {
    std::vector<Shape> s;
    const float width = hull == Hull::Heavy ? 0.92f : hull == Hull::Light ? 0.74f : 0.84f;
    s.push_back(Own(Shape::RoundedBox({0, -0.2f}, {width, 0.2f}, 0.5f, kTyre)));
    // Five rims spread evenly: they start at -0.38 of the width and step by 0.19, so the last is
    // at +0.38. On a track 0.84 wide that is from about -0.32 to 0.32.
    for (int w = 0; w < 5; ++w) {
        s.push_back(
            Shape::Circle({-width * 0.38f + width * 0.19f * static_cast<float>(w), -0.2f}, 0.05f, kRim)
                .Untinted());
    }
    switch (hull) {
        case Hull::Round:
            s.push_back(Tint(Shape::RoundedBox({0, -0.04f}, {width * 0.95f, 0.16f}, 0.5f, kSeat)));
            break;
        case Hull::Wedge:
            s.push_back(Tint(
                Shape::Polygon({{-0.42f, -0.1f}, {-0.36f, 0.04f}, {0.3f, 0.04f}, {0.44f, -0.1f}}, kSeat)));
            break;
        case Hull::Heavy:
            s.push_back(Tint(Shape::Box({0, -0.03f}, {0.94f, 0.2f}, kSeat)));
            s.push_back(Own(Shape::Box({0, -0.1f}, {0.94f, 0.04f}, kTyre)));
            break;
        case Hull::Light:
            s.push_back(
                Tint(Shape::Polygon({{-0.36f, -0.1f}, {-0.3f, 0.0f}, {0.26f, 0.0f}, {0.38f, -0.1f}}, kSeat)));
            break;
        case Hull::Boxy:
            s.push_back(Tint(Shape::RoundedBox({0, -0.02f}, {0.8f, 0.2f}, 0.15f, kSeat)));
            s.push_back(Own(Shape::Box({-0.3f, -0.02f}, {0.1f, 0.08f}, kGlass)));
            break;
    }
    return Drawing{s};
}

// Uses the same coordinates as the hull, so the two sprites line up when they fill the same rect.
// Guns are added before the turret body, which hides their inner ends: the dome's gun starts at x
// 0.08 while the dome reaches to 0.16.
Drawing TurretDrawing(int turret, Color accent) {
    std::vector<Shape> s;
    switch (turret) {
        case 0:
            s.push_back(Own(Shape::Box({0.28f, 0.14f}, {0.4f, 0.06f}, kTyre)));
            s.push_back(Tint(Shape::Arc({-0.04f, 0.04f}, 0.2f, 0.2f, 0, 180, kSeat)));
            break;
        case 1:
            s.push_back(Own(Shape::Box({0.3f, 0.13f}, {0.42f, 0.07f}, kTyre)));
            s.push_back(Tint(Shape::RoundedBox({-0.04f, 0.12f}, {0.38f, 0.18f}, 0.2f, kSeat)));
            break;
        case 2:
            s.push_back(Own(Shape::Box({0.28f, 0.17f}, {0.4f, 0.045f}, kTyre)));
            s.push_back(Own(Shape::Box({0.28f, 0.09f}, {0.4f, 0.045f}, kTyre)));
            s.push_back(Tint(Shape::RoundedBox({-0.04f, 0.12f}, {0.34f, 0.2f}, 0.4f, kSeat)));
            break;
        // Takes the long gun, number 3. TankOf() yields 0 to 3, so nothing else arrives here.
        default:
            s.push_back(Own(Shape::Box({0.34f, 0.13f}, {0.56f, 0.05f}, kTyre)));
            s.push_back(Own(Shape::Box({0.6f, 0.13f}, {0.06f, 0.08f}, kTyre)));
            s.push_back(
                Tint(Shape::Polygon({{-0.22f, 0.04f}, {-0.16f, 0.2f}, {0.1f, 0.2f}, {0.16f, 0.04f}}, kSeat)));
            break;
    }
    // The star is added after the switch, so it lies on top of any turret and carries the accent
    // colour.
    s.push_back(Own(Shape::Star({-0.04f, 0.12f}, 0.05f, 0.022f, accent)));
    return Drawing{s};
}

// Numbers start at 1. The hull changes with every tank and repeats after five; the turret moves on
// with it and skips one more step at each new group of five. Tank 1 is round with a dome, and tank
// 6, index 5, is round with (1 + 5) % 4 = 2, the twin barrels. Tanks ten apart have the same
// shapes and differ in accent.
Tank TankOf(int number) {
    constexpr std::array<Hull, 5> hulls = {Hull::Round, Hull::Wedge, Hull::Heavy, Hull::Light, Hull::Boxy};
    const int index = number - 1;
    return {hulls[static_cast<size_t>(index % 5)], (index / 5 + index) % 4};
}

// Each group of five tanks shares an accent: 1 to 5 take the first, 6 to 10 the second. Four
// accents cover numbers 1 to 20, and a higher one would read past the array, so raising kTankCount
// beyond that needs more colours here.
Color TankAccent(int number) {
    constexpr std::array<Color, 4> accents = {Color::FromBytes(255, 204, 51), Color::FromBytes(255, 255, 255),
                                              Color::FromBytes(226, 64, 64), Color::FromBytes(46, 184, 92)};
    return accents[static_cast<size_t>((number - 1) / 5)];
}

}  // namespace

// These names are the link between registering a sprite and showing it. The shop's tab icons spell
// out Car1 and Tank1 themselves, so a change of pattern has to be made there as well.
std::string CarSprite(int number) {
    return "Car" + std::to_string(number);
}
std::string TankSprite(int number) {
    return "Tank" + std::to_string(number);
}
// The hull and turret have names of their own because the tank preview stacks them as two images;
// the whole tank is a single sprite.
std::string TankHullSprite(int number) {
    return "TankHull" + std::to_string(number);
}
std::string TankTurretSprite(int number) {
    return "TankTurret" + std::to_string(number);
}

// Registers a sprite for each car and three for each tank. Pictures ask for these names, so this
// must run before they are drawn.
void RegisterVehicleSprites(engine::SpriteLibrary& sprites) {
    for (int number = 1; number <= kCarCount; ++number) {
        sprites.Register(CarSprite(number), CarDrawing(kCars[static_cast<size_t>(number - 1)]));
    }
    for (int number = 1; number <= kTankCount; ++number) {
        const Tank tank = TankOf(number);
        Drawing hull = HullDrawing(tank.hull);
        Drawing turret = TurretDrawing(tank.turret, TankAccent(number));
        // The turret's shapes go in first and the hull's after them, so the hull overlaps the
        // turret's base. The copy has to be made before the two drawings are moved into the
        // library below.
        Drawing whole = turret;
        whole.shapes.insert(whole.shapes.end(), hull.shapes.begin(), hull.shapes.end());
        sprites.Register(TankHullSprite(number), std::move(hull));
        sprites.Register(TankTurretSprite(number), std::move(turret));
        sprites.Register(TankSprite(number), std::move(whole));
    }
}

}  // namespace progression
