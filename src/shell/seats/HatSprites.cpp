/*
 * Draws the hats in code from simple shapes and registers each as a numbered sprite. Every hat
 * function returns a Drawing whose parts are listed back to front, in coordinates centred on 0
 * with y upwards, and most hats rest near y -0.3. Parts pass through Own, Tint or Bare, which
 * settle the outline and whether the seat colour applies. AllHats puts the drawings in order, and
 * that order gives RegisterHatSprites the numbers for their names.
 */
#include "shell/seats/HatSprites.h"

#include <cmath>
#include <vector>

#include "engine/core/Assert.h"

#include "engine/render/SpriteLibrary.h"

namespace shell {

namespace {

using engine::Color;
using engine::Drawing;
using engine::Shape;

constexpr Color kInk = Color::FromBytes(43, 35, 64);
constexpr Color kSeat = Color::White();  // the part that takes the seat colour
constexpr Color kGold = Color::FromBytes(255, 204, 51);
constexpr Color kGoldDark = Color::FromBytes(214, 150, 20);
constexpr Color kDark = Color::FromBytes(52, 46, 70);
constexpr Color kCream = Color::FromBytes(250, 244, 230);
constexpr Color kBrown = Color::FromBytes(150, 96, 52);
constexpr Color kRed = Color::FromBytes(220, 40, 50);
constexpr Color kPink = Color::FromBytes(255, 170, 200);
constexpr Color kSteel = Color::FromBytes(180, 188, 200);
constexpr Color kGreen = Color::FromBytes(70, 170, 70);
constexpr Color kBlue = Color::FromBytes(60, 130, 230);
constexpr Color kPurple = Color::FromBytes(110, 60, 170);
// One outline width for Own and Tint alike, so the line weight matches across large and small
// parts.
constexpr float kEdge = 0.028f;

// A part drawn in its own colour, outlined.
Shape Own(const Shape& shape) {
    return shape.WithOutline(kInk, kEdge).Untinted();
}
// A part in the seat colour, outlined.
Shape Tint(const Shape& shape) {
    // Leaving out Untinted is what lets the seat colour in; the kSeat fill alone does not, so a
    // white part sent through Own stays white.
    return shape.WithOutline(kInk, kEdge);
}
// For marks that lie on another part, such as stripes, spots and highlights, where an outline
// would crowd the detail.
Shape Bare(const Shape& shape) {
    return shape.Untinted();
}

// The brim reaches up to y -0.23 and the crown starts at -0.25, so the overlap leaves no gap. The
// band is as wide as the crown and comes last so as to lie on it.
Drawing TopHat(Color band) {
    return {{Tint(Shape::RoundedBox({0, -0.28f}, {0.78f, 0.1f}, 0.5f, kSeat)),
             Tint(Shape::Box({0, 0.03f}, {0.48f, 0.56f}, kSeat)),
             Own(Shape::Box({0, -0.14f}, {0.48f, 0.1f}, band))}};
}

// Only the peak changes sides, its centre moving between x 0.22 and -0.22. The dome is an arc as
// thick as its radius, which makes a filled half disc; its top is at y 0.02, right where the
// button sits.
Drawing Cap(bool backwards) {
    const float side = backwards ? -1.0f : 1.0f;
    return {{Tint(Shape::Ellipse({side * 0.22f, -0.27f}, {0.46f, 0.12f}, kSeat)),
             Tint(Shape::Arc({0, -0.3f}, 0.32f, 0.32f, 0, 180, kSeat)),
             Bare(Shape::Circle({0, 0.03f}, 0.04f, kInk)),
             Bare(Shape::Arc({0, -0.3f}, 0.22f, 0.05f, 40, 140, Color::White().WithAlpha(0.6f)))}};
}

// The one height moves all the points together: at 0.18 the middle point is at 0.24 and the
// valleys at -0.02, at 0.3 they are at 0.36 and 0.1. The ball on top follows, while the stones
// stay on the band. Only the middle stone takes the seat colour.
Drawing Crown(Color gem, bool tall) {
    const float top = tall ? 0.3f : 0.18f;
    return {{Own(Shape::Polygon({{-0.34f, -0.3f},
                                 {0.34f, -0.3f},
                                 {0.38f, top},
                                 {0.19f, top - 0.2f},
                                 {0.0f, top + 0.06f},
                                 {-0.19f, top - 0.2f},
                                 {-0.38f, top}},
                                kGold)),
             Tint(Shape::Circle({0, -0.16f}, 0.07f, kSeat)), Own(Shape::Circle({-0.2f, -0.17f}, 0.05f, gem)),
             Own(Shape::Circle({0.2f, -0.17f}, 0.05f, gem)),
             Own(Shape::Circle({0, top + 0.07f}, 0.05f, kGoldDark))}};
}

// The stripes have to fit the taper. At y -0.08 the cone is about 0.173 wide to each side, so the
// lower stripe may start at x -0.17; at y 0.14 it is only 0.087, so the upper one starts at -0.08.
// The ball covers the tip.
Drawing PartyCone(Color stripe) {
    return {{Tint(Shape::Polygon({{-0.26f, -0.3f}, {0.26f, -0.3f}, {0.0f, 0.36f}}, kSeat)),
             Bare(Shape::Line({{-0.17f, -0.08f}, {0.12f, -0.2f}}, 0.06f, stripe)),
             Bare(Shape::Line({{-0.08f, 0.14f}, {0.07f, 0.06f}}, 0.05f, stripe)),
             Own(Shape::Circle({0.0f, 0.38f}, 0.08f, stripe))}};
}

// The trim spans y -0.31 to -0.17 and so hides the flat underside of the dome at -0.2; the bobble
// overlaps the dome's top at 0.14.
Drawing Beanie(Color trim) {
    return {{Tint(Shape::Arc({0, -0.2f}, 0.34f, 0.34f, 0, 180, kSeat)),
             Own(Shape::RoundedBox({0, -0.24f}, {0.74f, 0.14f}, 0.4f, trim)),
             Own(Shape::Circle({0, 0.17f}, 0.09f, trim))}};
}

// The brim's outer points are higher than its middle, which curls it up at the sides. The dips at
// x 0.1 and -0.1 crease the crown. The felt keeps its own colour, and only the hatband shows the
// seat.
Drawing Cowboy(Color felt) {
    return {{Own(Shape::Polygon({{-0.46f, -0.22f},
                                 {-0.3f, -0.32f},
                                 {0.3f, -0.32f},
                                 {0.46f, -0.22f},
                                 {0.3f, -0.26f},
                                 {-0.3f, -0.26f}},
                                felt)),
             Own(Shape::Polygon({{-0.22f, -0.27f},
                                 {0.22f, -0.27f},
                                 {0.26f, 0.1f},
                                 {0.1f, 0.04f},
                                 {0.0f, 0.12f},
                                 {-0.1f, 0.04f},
                                 {-0.26f, 0.1f}},
                                felt)),
             Tint(Shape::Box({0, -0.2f}, {0.46f, 0.08f}, kSeat))}};
}

// The three puffs come first so that the box covers their lower parts and they read as one cloth.
Drawing Chef() {
    return {{Own(Shape::Circle({-0.17f, 0.12f}, 0.17f, kCream)),
             Own(Shape::Circle({0.17f, 0.12f}, 0.17f, kCream)),
             Own(Shape::Circle({0.0f, 0.2f}, 0.19f, kCream)),
             Own(Shape::Box({0, -0.1f}, {0.46f, 0.32f}, kCream)),
             Tint(Shape::Box({0, -0.25f}, {0.48f, 0.1f}, kSeat))}};
}

// The brim follows the cone because it has to hide the cone's lower edge: it spans y -0.33 to
// -0.21 and the edge is at -0.26. The stars come last, as either part could cover them.
Drawing Wizard(Color stars) {
    return {{Tint(Shape::Polygon(
                 {{-0.24f, -0.26f}, {0.24f, -0.26f}, {0.14f, 0.12f}, {0.3f, 0.38f}, {-0.02f, 0.18f}}, kSeat)),
             Tint(Shape::Ellipse({0, -0.27f}, {0.8f, 0.12f}, kSeat)),
             Bare(Shape::Star({-0.04f, -0.08f}, 0.08f, 0.035f, stars)),
             Bare(Shape::Star({0.1f, 0.1f}, 0.05f, 0.022f, stars))}};
}

// The horns precede the dome, which then overlaps their roots. They are mirror images, so a change
// to one needs the same change to the other with the sign of x turned.
Drawing Viking() {
    return {
        {Own(Shape::Polygon(
             {{-0.28f, -0.16f}, {-0.44f, 0.02f}, {-0.42f, 0.3f}, {-0.34f, 0.04f}, {-0.22f, -0.04f}}, kCream)),
         Own(Shape::Polygon({{0.28f, -0.16f}, {0.44f, 0.02f}, {0.42f, 0.3f}, {0.34f, 0.04f}, {0.22f, -0.04f}},
                            kCream)),
         Own(Shape::Arc({0, -0.26f}, 0.3f, 0.3f, 0, 180, kSteel)),
         Tint(Shape::Box({0, -0.25f}, {0.62f, 0.1f}, kSeat)),
         Own(Shape::Box({0, -0.08f}, {0.06f, 0.3f}, kSteel))}};
}

// The ellipse is turned by 6 degrees for a slouch. The stem shares its x of 0.04 and reaches down
// to y -0.06, into the cloth, so that it does not float.
Drawing Beret(Color stem) {
    return {{Tint(Shape::Ellipse({0.04f, -0.16f}, {0.72f, 0.26f}, kSeat, 6.0f)),
             Own(Shape::Box({0.04f, -0.01f}, {0.05f, 0.1f}, stem))}};
}

// Heights build on each other: the dome ends at y 0, the post runs from there to 0.12, and the
// blades and hub are centred on its end. Each blade is 0.3 wide and centred 0.15 out, so the two
// meet at x 0 under the hub.
Drawing Propeller(Color blade) {
    return {{Tint(Shape::Arc({0, -0.3f}, 0.3f, 0.3f, 0, 180, kSeat)),
             Own(Shape::Box({0, 0.06f}, {0.04f, 0.12f}, kDark)),
             Own(Shape::Ellipse({-0.15f, 0.12f}, {0.3f, 0.07f}, blade)),
             Own(Shape::Ellipse({0.15f, 0.12f}, {0.3f, 0.07f}, kBlue)),
             Own(Shape::Circle({0, 0.12f}, 0.04f, kDark))}};
}

// Both loops start from the same point, and the knot is centred there to cover the join.
Drawing Bow(Color knot) {
    return {{Tint(Shape::Polygon({{0, -0.14f}, {-0.34f, 0.06f}, {-0.34f, -0.34f}}, kSeat)),
             Tint(Shape::Polygon({{0, -0.14f}, {0.34f, 0.06f}, {0.34f, -0.34f}}, kSeat)),
             Own(Shape::Circle({0, -0.14f}, 0.08f, knot))}};
}

Drawing Flower(Color centre) {
    Drawing drawing;
    for (int petal = 0; petal < 6; ++petal) {
        // The step is a third of pi, or 60 degrees, so six petals close the ring evenly; another
        // petal count needs another step. Neighbouring centres lie 0.14 apart and each petal is
        // 0.22 across, so they overlap.
        const float angle = static_cast<float>(petal) * 1.0472f;
        drawing.shapes.push_back(
            Tint(Shape::Circle({0.14f * std::cos(angle), -0.08f + 0.14f * std::sin(angle)}, 0.11f, kSeat)));
    }
    // The petals stop 0.03 short of the middle, and this disc of 0.09 covers the hole as well as
    // their inner ends.
    drawing.shapes.push_back(Own(Shape::Circle({0, -0.08f}, 0.09f, centre)));
    return drawing;
}

// The one hat without a part in the seat colour, so it looks the same for every seat. The pale
// ellipse behind the ring acts as its glow.
Drawing Halo() {
    return {{Bare(Shape::Ellipse({0, -0.02f}, {0.66f, 0.2f}, kGold.WithAlpha(0.35f))),
             Own(Shape::Arc({0, -0.02f}, 0.3f, 0.07f, 0, 360, kGold))}};
}

// The horns start at y -0.24, just inside the band's top edge at -0.23, so no gap shows between
// them.
Drawing Horns(Color horn) {
    return {{Tint(Shape::RoundedBox({0, -0.27f}, {0.7f, 0.08f}, 0.5f, kSeat)),
             Own(Shape::Polygon({{-0.3f, -0.24f}, {-0.14f, -0.24f}, {-0.32f, 0.1f}}, horn)),
             Own(Shape::Polygon({{0.3f, -0.24f}, {0.14f, -0.24f}, {0.32f, 0.1f}}, horn))}};
}

Drawing Ears(bool bunny) {
    const float height = bunny ? 0.56f : 0.3f;
    const float width = bunny ? 0.18f : 0.28f;
    Drawing drawing{{Tint(Shape::RoundedBox({0, -0.27f}, {0.66f, 0.08f}, 0.5f, kSeat))}};
    for (float side : {-1.0f, 1.0f}) {
        // Side is -1 for the left ear and 1 for the right, and every sideways offset or turn is
        // multiplied by it to mirror the pair.
        const glm::vec2 base{side * 0.2f, -0.24f};
        if (bunny) {
            // An ellipse is placed by its centre, so it is raised by half its height to stand on
            // the band: from y -0.24 to about 0.32 for a height of 0.56.
            drawing.shapes.push_back(Tint(
                Shape::Ellipse(base + glm::vec2(0, height * 0.5f), {width, height}, kSeat, -side * 8.0f)));
            // The same centre and turn at half the width and 70 percent of the height leave a rim
            // of seat colour all round.
            drawing.shapes.push_back(Bare(Shape::Ellipse(
                base + glm::vec2(0, height * 0.5f), {width * 0.5f, height * 0.7f}, kPink, -side * 8.0f)));
        } else {
            // A triangle is placed by its corners, so it needs no half-height shift: the tip is at
            // y 0.06 and leans 0.06 outwards.
            drawing.shapes.push_back(
                Tint(Shape::Polygon({base + glm::vec2(-width * 0.5f, 0), base + glm::vec2(width * 0.5f, 0),
                                     base + glm::vec2(side * 0.06f, height)},
                                    kSeat)));
            // The inner triangle starts 0.03 higher and is half as wide, which keeps the coloured
            // rim along its foot too.
            drawing.shapes.push_back(Bare(Shape::Polygon(
                {base + glm::vec2(-width * 0.25f, 0.03f), base + glm::vec2(width * 0.25f, 0.03f),
                 base + glm::vec2(side * 0.05f, height * 0.7f)},
                kPink)));
        }
    }
    return drawing;
}

// The fold is part of the outline: the cloth bends over from (0.1, 0.22) to a tip at (0.36, 0.02),
// which the bobble covers. The fur comes after the cloth to hide its lower edge.
Drawing Santa(Color fur) {
    return {{Tint(Shape::Polygon({{-0.3f, -0.22f}, {0.3f, -0.22f}, {0.1f, 0.22f}, {0.36f, 0.02f}}, kSeat)),
             Own(Shape::RoundedBox({0, -0.25f}, {0.72f, 0.14f}, 0.5f, fur)),
             Own(Shape::Circle({0.37f, 0.01f}, 0.09f, fur))}};
}

// The two bones are the same line with the heights of its ends swapped, so they cross at y -0.1,
// just below the skull. The seat strip narrows with the hat's slanting sides and stays inside its
// outline.
Drawing Pirate() {
    return {
        {Own(Shape::Polygon({{-0.42f, -0.26f}, {0.42f, -0.26f}, {0.3f, 0.08f}, {0.0f, 0.2f}, {-0.3f, 0.08f}},
                            kDark)),
         Tint(Shape::Polygon({{-0.38f, -0.24f}, {0.38f, -0.24f}, {0.34f, -0.16f}, {-0.34f, -0.16f}}, kSeat)),
         Bare(Shape::Circle({0, -0.01f}, 0.075f, kCream)),
         Bare(Shape::Line({{-0.09f, -0.12f}, {0.09f, -0.08f}}, 0.03f, kCream)),
         Bare(Shape::Line({{-0.09f, -0.08f}, {0.09f, -0.12f}}, 0.03f, kCream))}};
}

// The arc is a thin ring here, its thickness well below its radius, and it stops at 20 and 160
// degrees. Its top lies between y -0.06 and 0, where the front plate begins.
Drawing Tiara() {
    return {{Own(Shape::Arc({0, -0.34f}, 0.34f, 0.06f, 20, 160, kSteel)),
             Own(Shape::Polygon({{-0.12f, -0.06f}, {0, 0.16f}, {0.12f, -0.06f}, {0, -0.02f}}, kSteel)),
             Tint(Shape::Polygon({{0, 0.02f}, {0.07f, 0.1f}, {0, 0.2f}, {-0.07f, 0.1f}}, kSeat))}};
}

// One function serves the plain band and the knotted one. The tails start at x 0.32, inside the
// band's end at 0.36, so they look tied to it.
Drawing Headband(Color stripe, bool tails) {
    Drawing drawing{{Tint(Shape::RoundedBox({0, -0.2f}, {0.72f, 0.16f}, 0.4f, kSeat)),
                     Bare(Shape::Box({0, -0.2f}, {0.66f, 0.04f}, stripe))}};
    if (tails) {
        drawing.shapes.push_back(
            Tint(Shape::Polygon({{0.32f, -0.16f}, {0.5f, -0.06f}, {0.46f, -0.2f}}, kSeat)));
        drawing.shapes.push_back(
            Tint(Shape::Polygon({{0.32f, -0.22f}, {0.52f, -0.28f}, {0.44f, -0.34f}}, kSeat)));
    }
    return drawing;
}

// Close to the wizard's shape, but the cloth is always purple and only the hatband takes the seat
// colour. The buckle is 0.1 high against the band's 0.08, so it stands out above and below.
Drawing Witch() {
    return {
        {Own(Shape::Polygon(
             {{-0.22f, -0.24f}, {0.22f, -0.24f}, {0.1f, 0.16f}, {0.32f, 0.36f}, {-0.04f, 0.22f}}, kPurple)),
         Own(Shape::Ellipse({0, -0.26f}, {0.84f, 0.12f}, kPurple)),
         Tint(Shape::Box({0, -0.19f}, {0.42f, 0.08f}, kSeat)),
         Own(Shape::Box({0, -0.19f}, {0.09f, 0.1f}, kGold))}};
}

// The board is a flattened diamond, as if seen from slightly above. The cord starts at its centre,
// (0, -0.04), runs to the side and hangs to y -0.26, where the tassel overlaps its end.
Drawing Graduation() {
    return {{Own(Shape::Box({0, -0.2f}, {0.4f, 0.18f}, kDark)),
             Own(Shape::Polygon({{-0.42f, -0.04f}, {0, -0.16f}, {0.42f, -0.04f}, {0, 0.08f}}, kDark)),
             Tint(Shape::Line({{0.0f, -0.04f}, {0.3f, -0.1f}, {0.3f, -0.26f}}, 0.035f, kSeat)),
             Tint(Shape::Box({0.3f, -0.28f}, {0.06f, 0.08f}, kSeat))}};
}

// The cord starts from the middle of the flat top at y 0.08, so it has to move if the top does.
// The small disc covers its loose end.
Drawing Fez() {
    return {{Tint(Shape::Polygon({{-0.22f, -0.3f}, {0.22f, -0.3f}, {0.17f, 0.08f}, {-0.17f, 0.08f}}, kSeat)),
             Bare(Shape::Line({{0.0f, 0.08f}, {0.16f, 0.02f}, {0.2f, -0.16f}}, 0.03f, kDark)),
             Own(Shape::Circle({0.2f, -0.18f}, 0.035f, kDark))}};
}

// The brim is 1.0 wide and fills x -0.5 to 0.5, so there is no room in that range to widen it.
Drawing Sombrero() {
    Drawing drawing{
        {Own(Shape::Ellipse({0, -0.26f}, {1.0f, 0.16f}, kGold)),
         Own(Shape::Polygon({{-0.2f, -0.26f}, {0.2f, -0.26f}, {0.12f, 0.12f}, {-0.12f, 0.12f}}, kGold)),
         Tint(Shape::Box({0, -0.18f}, {0.38f, 0.08f}, kSeat))}};
    // Five dots 0.18 apart run from x -0.36 to 0.36, evenly about the middle; another count needs
    // a new start or step to stay centred.
    for (int dot = 0; dot < 5; ++dot) {
        drawing.shapes.push_back(
            Bare(Shape::Circle({-0.36f + 0.18f * static_cast<float>(dot), -0.27f}, 0.025f, kRed)));
    }
    return drawing;
}

// The plume alone takes the seat colour. The eye slit is listed after the dome, which would
// otherwise cover it.
Drawing KnightHelm() {
    return {{Tint(Shape::Polygon({{-0.02f, 0.08f}, {0.1f, 0.44f}, {0.2f, 0.4f}, {0.12f, 0.08f}}, kSeat)),
             Own(Shape::Arc({0, -0.3f}, 0.3f, 0.3f, 0, 180, kSteel)),
             Bare(Shape::Box({0, -0.16f}, {0.4f, 0.05f}, kDark))}};
}

// The tips differ on purpose: the left one has the given colour and the right one the seat's. They
// come after the wires and hide the ends at y 0.2.
Drawing Antenna(Color tip) {
    return {{Tint(Shape::RoundedBox({0, -0.27f}, {0.66f, 0.08f}, 0.5f, kSeat)),
             Bare(Shape::Line({{-0.16f, -0.24f}, {-0.24f, 0.2f}}, 0.03f, kDark)),
             Bare(Shape::Line({{0.16f, -0.24f}, {0.24f, 0.2f}}, 0.03f, kDark)),
             Own(Shape::Circle({-0.24f, 0.22f}, 0.08f, tip)),
             Tint(Shape::Circle({0.24f, 0.22f}, 0.08f, kSeat))}};
}

// The spots have to stay within the cap's radius of 0.4 around (0, -0.24). The middle one is the
// closest to the rim, reaching about 0.37 from that point.
Drawing Mushroom() {
    return {{Tint(Shape::Arc({0, -0.24f}, 0.4f, 0.4f, 0, 180, kSeat)),
             Own(Shape::Box({0, -0.27f}, {0.3f, 0.08f}, kCream)),
             Bare(Shape::Circle({-0.18f, -0.08f}, 0.07f, kCream)),
             Bare(Shape::Circle({0.06f, 0.04f}, 0.08f, kCream)),
             Bare(Shape::Circle({0.24f, -0.12f}, 0.05f, kCream))}};
}

Drawing Laurel(Color leaf) {
    Drawing drawing;
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 4; ++i) {
            // Dividing by one less than the leaf count makes t run from exactly 0 to 1. Each
            // side's leaves then climb from (0.34, -0.26) to (0.28, -0.1) while turning from 30 to
            // 70 degrees.
            const float t = static_cast<float>(i) / 3.0f;
            drawing.shapes.push_back(Own(Shape::Ellipse({side * (0.34f - 0.06f * t), -0.26f + 0.16f * t},
                                                        {0.16f, 0.08f}, leaf, side * (30.0f + 40.0f * t))));
        }
    }
    // The stone closes the gap between the two branches at the bottom and is the only part in the
    // seat colour.
    drawing.shapes.push_back(Tint(Shape::Circle({0, -0.3f}, 0.06f, kSeat)));
    return drawing;
}

// The ridge is half see-through, so the seat colour stays visible under it. It runs up to y 0.13,
// past the dome's top at 0.06, and so shows as a raised rib.
Drawing HardHat() {
    return {{Tint(Shape::Arc({0, -0.24f}, 0.3f, 0.3f, 0, 180, kSeat)),
             Tint(Shape::RoundedBox({0, -0.26f}, {0.8f, 0.08f}, 0.5f, kSeat)),
             Bare(Shape::Box({0, -0.05f}, {0.08f, 0.36f}, Color::White().WithAlpha(0.5f)))}};
}

// The glass has an alpha of 150 out of 255, so what is behind the bubble shows through. The thin
// arc is a reflection, kept to the upper left by its angles of 100 to 160 degrees.
Drawing Astronaut() {
    return {{Own(Shape::Circle({0, -0.04f}, 0.34f, Color::FromBytes(190, 230, 255, 150))),
             Bare(Shape::Arc({0, -0.04f}, 0.26f, 0.04f, 100, 160, Color::White())),
             Tint(Shape::RoundedBox({0, -0.3f}, {0.6f, 0.1f}, 0.5f, kSeat))}};
}

// The tail's first corner lies inside the dome, so the knot joins the cloth without a gap.
Drawing Bandana() {
    return {{Tint(Shape::Arc({0, -0.26f}, 0.3f, 0.26f, 0, 180, kSeat)),
             Tint(Shape::Polygon({{0.26f, -0.22f}, {0.46f, -0.1f}, {0.42f, -0.3f}}, kSeat)),
             Bare(Shape::Circle({-0.12f, -0.12f}, 0.03f, Color::White())),
             Bare(Shape::Circle({0.08f, -0.04f}, 0.03f, Color::White())),
             Bare(Shape::Circle({0.14f, -0.18f}, 0.03f, Color::White()))}};
}

// The top widens from 0.3 to 0.4 on each side. The peak is shifted 0.1 to the right, which makes
// the cap look slightly turned, and it overlaps the lower edge of the band.
Drawing PoliceCap() {
    return {{Own(Shape::Polygon({{-0.3f, -0.2f}, {0.3f, -0.2f}, {0.4f, 0.04f}, {-0.4f, 0.04f}}, kDark)),
             Tint(Shape::Box({0, -0.24f}, {0.6f, 0.08f}, kSeat)),
             Own(Shape::Ellipse({0.1f, -0.3f}, {0.5f, 0.08f}, kDark)),
             Bare(Shape::Star({0, -0.08f}, 0.08f, 0.035f, kGold))}};
}

// The body is as white as a kSeat part but goes through Own, so it stays white for every seat; the
// trim is what changes.
Drawing Sailor() {
    return {{Own(Shape::Arc({0, -0.22f}, 0.3f, 0.22f, 0, 180, Color::White())),
             Tint(Shape::RoundedBox({0, -0.25f}, {0.7f, 0.1f}, 0.5f, kSeat))}};
}

// The two side points share the corner (0, -0.24), and the middle point is laid over that join.
// Each bell sits 0.02 above its tip, so moving a tip means moving its bell. The band comes last to
// cover all three lower edges.
Drawing Jester(Color second) {
    return {{Tint(Shape::Polygon({{-0.3f, -0.24f}, {0.0f, -0.24f}, {-0.42f, 0.2f}}, kSeat)),
             Own(Shape::Polygon({{0.3f, -0.24f}, {0.0f, -0.24f}, {0.42f, 0.2f}}, second)),
             Tint(Shape::Polygon({{-0.14f, -0.24f}, {0.14f, -0.24f}, {0.0f, 0.3f}}, kSeat)),
             Own(Shape::Circle({-0.42f, 0.22f}, 0.06f, kGold)),
             Own(Shape::Circle({0.42f, 0.22f}, 0.06f, kGold)),
             Own(Shape::Circle({0.0f, 0.32f}, 0.06f, kGold)),
             Own(Shape::RoundedBox({0, -0.27f}, {0.66f, 0.08f}, 0.5f, second))}};
}

// The band's width of 0.52 is twice the dome's radius of 0.26, so the two have to change together.
Drawing Bowler(Color band) {
    return {{Tint(Shape::Arc({0, -0.22f}, 0.26f, 0.26f, 0, 180, kSeat)),
             Tint(Shape::Ellipse({0, -0.25f}, {0.72f, 0.1f}, kSeat)),
             Own(Shape::Box({0, -0.18f}, {0.52f, 0.06f}, band))}};
}

// The outer feathers mirror each other, at x 0.14 either way and turned 14 degrees in opposite
// directions. The middle one is taller and overlaps both.
Drawing Feathers() {
    return {{Own(Shape::Ellipse({-0.14f, 0.06f}, {0.12f, 0.44f}, kRed, 14.0f)),
             Own(Shape::Ellipse({0.0f, 0.1f}, {0.12f, 0.5f}, kGold)),
             Own(Shape::Ellipse({0.14f, 0.06f}, {0.12f, 0.44f}, kBlue, -14.0f)),
             Tint(Shape::RoundedBox({0, -0.24f}, {0.72f, 0.12f}, 0.4f, kSeat))}};
}

// The upper groove is shorter than the lower, 0.09 across against 0.13, because the horn narrows
// towards its tip. Of the two flowers only the left takes the seat colour.
Drawing Unicorn() {
    return {{Tint(Shape::RoundedBox({0, -0.27f}, {0.66f, 0.08f}, 0.5f, kSeat)),
             Own(Shape::Polygon({{-0.09f, -0.24f}, {0.09f, -0.24f}, {0.0f, 0.38f}}, kGold)),
             Bare(Shape::Line({{-0.07f, -0.12f}, {0.06f, -0.06f}}, 0.02f, kGoldDark)),
             Bare(Shape::Line({{-0.05f, 0.04f}, {0.04f, 0.08f}}, 0.02f, kGoldDark)),
             Tint(Shape::Circle({-0.2f, -0.18f}, 0.07f, kSeat)),
             Own(Shape::Circle({0.2f, -0.18f}, 0.07f, kPink))}};
}

// Each of the three overlapping ellipses has its own outline, and those lines make the ribs. The
// middle one goes last so that it looks nearest.
Drawing Pumpkin() {
    const Color orange = Color::FromBytes(250, 140, 30);
    return {{Own(Shape::Ellipse({-0.14f, -0.06f}, {0.3f, 0.46f}, orange)),
             Own(Shape::Ellipse({0.14f, -0.06f}, {0.3f, 0.46f}, orange)),
             Own(Shape::Ellipse({0, -0.06f}, {0.3f, 0.48f}, orange)),
             Tint(Shape::Polygon({{-0.03f, 0.16f}, {0.05f, 0.16f}, {0.1f, 0.3f}, {0.02f, 0.3f}}, kSeat))}};
}

// The scoop reaches down to y -0.1 and covers the cone's flat top at -0.02, so it has to follow
// the cone.
Drawing IceCream() {
    return {{Own(Shape::Polygon({{-0.18f, -0.02f}, {0.18f, -0.02f}, {0.0f, -0.34f}}, kGold)),
             Tint(Shape::Circle({0, 0.1f}, 0.2f, kSeat)), Own(Shape::Circle({0.04f, 0.32f}, 0.06f, kRed))}};
}

// The layers are stacked from the bottom up, each narrower and overlapping the one below: case,
// wide icing, narrow icing, cherry.
Drawing Cupcake() {
    return {{Own(Shape::Polygon({{-0.22f, -0.08f}, {0.22f, -0.08f}, {0.16f, -0.3f}, {-0.16f, -0.3f}}, kPink)),
             Tint(Shape::Ellipse({0, -0.02f}, {0.52f, 0.22f}, kSeat)),
             Tint(Shape::Ellipse({0, 0.1f}, {0.34f, 0.18f}, kSeat)),
             Own(Shape::Circle({0, 0.24f}, 0.06f, kRed))}};
}

Drawing Mohawk() {
    Drawing drawing;
    for (int spike = 0; spike < 5; ++spike) {
        // Centres run from -0.24 to 0.24 in steps of 0.12, while each spike is 0.14 wide at the
        // foot, so neighbours overlap by 0.02 and the row has no gaps.
        const float x = -0.24f + 0.12f * static_cast<float>(spike);
        drawing.shapes.push_back(
            Tint(Shape::Polygon({{x - 0.07f, -0.28f}, {x + 0.07f, -0.28f}, {x + 0.02f, 0.14f}}, kSeat)));
    }
    return drawing;
}

// The ear pads share the height of the band's ends and come after it, which hides the cut ends.
Drawing Headphones(Color band) {
    return {{Own(Shape::Arc({0, -0.26f}, 0.36f, 0.07f, 0, 180, band)),
             Tint(Shape::RoundedBox({-0.36f, -0.26f}, {0.16f, 0.26f}, 0.4f, kSeat)),
             Tint(Shape::RoundedBox({0.36f, -0.26f}, {0.16f, 0.26f}, 0.4f, kSeat))}};
}

Drawing StarBand() {
    return {{Own(Shape::RoundedBox({0, -0.27f}, {0.66f, 0.08f}, 0.5f, kDark)),
             Bare(Shape::Line({{0, -0.24f}, {0, 0.0f}}, 0.03f, kDark)),
             Tint(Shape::Star({0, 0.1f}, 0.22f, 0.09f, kSeat))}};
}

// The flame starts at y 0.16, exactly where the candle stops, so a longer candle needs a higher
// flame.
Drawing Cake() {
    return {{Tint(Shape::Box({0, -0.18f}, {0.5f, 0.24f}, kSeat)),
             Own(Shape::Box({0, -0.07f}, {0.5f, 0.04f}, kCream)),
             Own(Shape::Box({0, 0.06f}, {0.05f, 0.2f}, kBlue)),
             Own(Shape::Ellipse({0, 0.22f}, {0.07f, 0.12f}, kGold))}};
}

// The red lining comes first so that the gold lies in front of it, and the stones follow the gold,
// which would otherwise cover them.
Drawing KingCrown() {
    return {
        {Own(Shape::Arc({0, -0.22f}, 0.28f, 0.28f, 0, 180, kRed)),
         Own(Shape::Polygon({{-0.36f, -0.26f},
                             {0.36f, -0.26f},
                             {0.4f, 0.16f},
                             {0.2f, -0.04f},
                             {0.0f, 0.22f},
                             {-0.2f, -0.04f},
                             {-0.4f, 0.16f}},
                            kGold)),
         Own(Shape::RoundedBox({0, -0.27f}, {0.8f, 0.12f}, 0.5f, kCream)),
         Tint(Shape::Circle({0, -0.09f}, 0.07f, kSeat)), Own(Shape::Circle({-0.22f, -0.12f}, 0.045f, kGreen)),
         Own(Shape::Circle({0.22f, -0.12f}, 0.045f, kBlue)), Own(Shape::Circle({0, 0.24f}, 0.05f, kGold))}};
}

// The position here is the hat's number: the first is Hat1 and the last Hat47. Inserting or moving
// an entry renumbers the ones after it, so new hats belong at the end, together with a higher
// kHatCount.
std::vector<Drawing> AllHats() {
    return {TopHat(kDark),
            Cap(false),
            Crown(kRed, false),
            PartyCone(kGold),
            Beanie(kCream),
            Cowboy(kBrown),
            Chef(),
            Wizard(kGold),
            Viking(),
            Beret(kDark),
            Propeller(kRed),
            Bow(kGold),
            Flower(kGold),
            Halo(),
            Horns(kRed),
            Ears(true),
            Ears(false),
            Santa(kCream),
            Pirate(),
            Tiara(),
            Headband(Color::White(), false),
            Witch(),
            Graduation(),
            Fez(),
            Sombrero(),
            KnightHelm(),
            Antenna(kGold),
            Mushroom(),
            Laurel(kGreen),
            HardHat(),
            Astronaut(),
            Bandana(),
            PoliceCap(),
            Sailor(),
            Jester(kPurple),
            Bowler(kDark),
            Feathers(),
            Unicorn(),
            Pumpkin(),
            IceCream(),
            Cupcake(),
            Mohawk(),
            Headband(kDark, true),
            Headphones(kDark),
            StarBand(),
            Cake(),
            KingCrown()};
}

}  // namespace

// The number is 1-based and is not checked, so 0 gives "Hat0", a name that RegisterHatSprites does
// not register.
std::string HatSprite(int number) {
    return "Hat" + std::to_string(number);
}

void RegisterHatSprites(engine::SpriteLibrary& sprites) {
    std::vector<Drawing> hats = AllHats();
    // Catches a hat added to or dropped from the list without the matching change to kHatCount.
    ENGINE_ASSERT(static_cast<int>(hats.size()) == kHatCount, "the hat drawings and the hat count differ");
    for (size_t i = 0; i < hats.size(); ++i) {
        // The index starts at 0 and the names at 1. The local list is not used again, so its
        // drawings can be moved out.
        sprites.Register(HatSprite(static_cast<int>(i) + 1), std::move(hats[i]));
    }
}

}  // namespace shell
