/*
 * Draws the sea battles' pictures as vector shapes and registers each under a string name in the
 * sprite library it is given. A drawing is a list of shapes painted in order, so later ones cover
 * earlier ones, followed in many cases by an explicit size. Shapes marked Untinted keep their own
 * colour, while the others follow the tint of whoever shows the sprite, which is how one white
 * hull serves several seats. The single public function runs three helpers that share only the
 * library and the palette below. The names are the link to the code that shows the sprites, so
 * renaming one means changing its users too.
 */
#include "minigames/shooting/sea/SeaSprites.h"

#include <cmath>

#include "engine/render/SpriteLibrary.h"
#include "minigames/common/PooledBurst.h"

namespace minigames {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

// Shared palette: kInk gives the dark outlines and small dark details, and kWater fills both the
// open sea and the survivor bay, so changing it there keeps the two waters alike.
const Color kInk = Color::FromBytes(24, 36, 56);
const Color kWood = Color::FromBytes(150, 98, 52);
const Color kWoodDark = Color::FromBytes(104, 66, 34);
const Color kIron = Color::FromBytes(60, 64, 74);
const Color kSail = Color::FromBytes(246, 240, 224);
const Color kWater = Color::FromBytes(52, 126, 190);
const Color kFoam = Color::FromBytes(190, 224, 246);

// Builds the backgrounds and the rock. The wave crests are scattered by a fixed formula instead of
// a random draw, so the water looks the same in every round.
void RegisterWater(engine::SpriteLibrary& sprites) {
    std::vector<Shape> sea = {Shape::Box({0, 0}, {17.0f, 10.0f}, kWater).Untinted()};
    // Multiplying the index by a fraction and keeping only the part after the point spreads the
    // crests without visible rows. For i = 1, x is -8 + 16 * 0.618 = 1.89 and y is -4.4 + 8.8 *
    // 0.577 = 0.68; for i = 2 the fraction wraps to 0.236 and x jumps back to -4.22. A crest
    // reaches 0.3 to each side, so it stays inside the 17 wide sea.
    for (int i = 0; i < 30; ++i) {
        const float x = -8.0f + 16.0f * std::fmod(static_cast<float>(i) * 0.618f, 1.0f);
        const float y = -4.4f + 8.8f * std::fmod(static_cast<float>(i) * 0.377f + 0.2f, 1.0f);
        sea.push_back(
            Shape::Line({{x - 0.3f, y}, {x, y + 0.1f}, {x + 0.3f, y}}, 0.05f, Color::FromBytes(120, 180, 230))
                .Untinted());
    }
    sprites.Register("SeaWater", Drawing{sea, {17.0f, 10.0f}});
    // The quay of the sling cannons along the bottom, stone blocks on a sandy edge.
    std::vector<Shape> quay = {Shape::Box({0, 0}, {17.0f, 1.4f}, Color::FromBytes(150, 144, 136)).Untinted(),
                               Shape::Box({0, 0.72f}, {17.0f, 0.14f}, kFoam).Untinted()};
    // Seventeen blocks stand one unit apart, centred from x = -8 to 8. Each is 0.94 wide, which
    // leaves a 0.06 joint, and the outer edges at 8.47 just fit the quay's half width of 8.5.
    for (int i = 0; i < 17; ++i) {
        quay.push_back(
            Shape::Box({-8.0f + static_cast<float>(i), 0.0f}, {0.94f, 1.2f}, Color::FromBytes(172, 166, 156))
                .WithOutline(Color::FromBytes(120, 114, 106), 0.04f)
                .Untinted());
    }
    sprites.Register("SeaQuay", Drawing{quay, {17.0f, 1.4f}});
    // The rocky shore of the survivor bay: sand and rocks round the edge, the water inside.
    std::vector<Shape> bay = {Shape::Box({0, 0}, {17.0f, 10.0f}, Color::FromBytes(226, 204, 150)).Untinted(),
                              Shape::RoundedBox({0, 0}, {14.4f, 7.2f}, 0.2f, kFoam).Untinted(),
                              Shape::RoundedBox({0, 0}, {14.0f, 6.8f}, 0.2f, kWater).Untinted()};
    // The same scatter as on the open sea, with smaller ranges to suit the bay: i = 0 gives x = -7
    // and y = -3 + 6 * 0.2 = -1.8. The foam box under the water is 0.4 larger both ways, so a rim
    // of 0.2 shows all round. These bounds have to follow the water box if its size changes.
    for (int i = 0; i < 26; ++i) {
        const float x = -7.0f + 14.0f * std::fmod(static_cast<float>(i) * 0.618f, 1.0f);
        const float y = -3.0f + 6.0f * std::fmod(static_cast<float>(i) * 0.377f + 0.2f, 1.0f);
        bay.push_back(
            Shape::Line({{x - 0.3f, y}, {x, y + 0.1f}, {x + 0.3f, y}}, 0.05f, Color::FromBytes(120, 180, 230))
                .Untinted());
    }
    sprites.Register("SeaBay", Drawing{bay, {17.0f, 10.0f}});
    // The size is measured about the origin, not about the outline: the rightmost corner at 0.55
    // needs a width of 1.1. The lighter facet comes second so that it lies on top of the stone.
    sprites.Register(
        "SeaRock",
        Drawing{
            {Shape::Polygon({{-0.5f, -0.3f}, {-0.3f, 0.35f}, {0.2f, 0.42f}, {0.55f, 0.0f}, {0.3f, -0.4f}},
                            Color::FromBytes(128, 120, 116))
                 .WithOutline(kInk, 0.04f),
             Shape::Polygon({{-0.2f, 0.1f}, {0.1f, 0.28f}, {0.25f, 0.0f}}, Color::FromBytes(170, 160, 152))},
            {1.1f, 0.9f}});
}

// Ship and shark are drawn heading toward +x, and the wake opens toward -x behind its own origin,
// so turning a sprite by its course angle points it correctly.
void RegisterShips(engine::SpriteLibrary& sprites) {
    // A sailing ship from above, bow toward +x: the hull takes the colour, the sails stay white.
    sprites.Register(
        "SeaShip",
        Drawing{{Shape::Polygon({{0.95f, 0.0f},
                                 {0.55f, 0.34f},
                                 {-0.8f, 0.3f},
                                 {-0.9f, 0.0f},
                                 {-0.8f, -0.3f},
                                 {0.55f, -0.34f}},
                                Color::White())
                     .WithOutline(kInk, 0.05f),
                 Shape::Polygon({{0.7f, 0.0f},
                                 {0.45f, 0.22f},
                                 {-0.65f, 0.2f},
                                 {-0.7f, 0.0f},
                                 {-0.65f, -0.2f},
                                 {0.45f, -0.22f}},
                                kWood)
                     .Untinted(),
                 Shape::Ellipse({0.25f, 0.0f}, {0.2f, 0.9f}, kSail).WithOutline(kInk, 0.03f).Untinted(),
                 Shape::Ellipse({-0.3f, 0.0f}, {0.2f, 0.8f}, kSail).WithOutline(kInk, 0.03f).Untinted(),
                 Shape::Box({0.02f, 0.0f}, {1.3f, 0.05f}, kWoodDark).Untinted(),
                 Shape::Polygon({{-0.9f, 0.0f}, {-1.2f, 0.14f}, {-1.2f, -0.14f}}, Color::White())},
                {2.4f, 1.0f}});
    // The tip lies at the origin, so the wake spreads backward from wherever it is placed. Half
    // transparency lets the water show through.
    sprites.Register(
        "SeaWake",
        Drawing{{Shape::Polygon({{0.0f, 0.0f}, {-0.9f, 0.4f}, {-0.9f, -0.4f}}, kFoam.WithAlpha(0.5f))}});
    // Planks turned by 20, -30 and 70 degrees with a scrap of sail. Nothing here is Untinted, so a
    // tint colours the whole wreck, unlike the ship, where only the hull and the stern piece take
    // it.
    sprites.Register(
        "SeaWreck",
        Drawing{{Shape::Box({0.3f, 0.1f}, {0.7f, 0.12f}, kWood, 20.0f).WithOutline(kInk, 0.03f),
                 Shape::Box({-0.3f, -0.1f}, {0.6f, 0.12f}, kWood, -30.0f).WithOutline(kInk, 0.03f),
                 Shape::Box({0.0f, -0.3f}, {0.5f, 0.1f}, kWoodDark, 70.0f).WithOutline(kInk, 0.03f),
                 Shape::Ellipse({-0.2f, 0.3f}, {0.5f, 0.3f}, kSail, 15.0f).WithOutline(kInk, 0.02f)},
                {1.4f, 1.0f}});
    // The tail tips at -0.85 and the fins at 0.45 to either side set the size of 1.8 by 1.0, which
    // leaves a small margin.
    sprites.Register(
        "SeaShark",
        Drawing{
            {Shape::Ellipse({0.0f, 0.0f}, {1.2f, 0.36f}, Color::FromBytes(110, 124, 140))
                 .WithOutline(kInk, 0.04f),
             Shape::Polygon({{-0.55f, 0.0f}, {-0.85f, 0.25f}, {-0.78f, 0.0f}, {-0.85f, -0.25f}},
                            Color::FromBytes(110, 124, 140))
                 .WithOutline(kInk, 0.03f),
             Shape::Polygon({{0.05f, 0.15f}, {-0.2f, 0.45f}, {-0.15f, 0.1f}}, Color::FromBytes(90, 104, 120)),
             Shape::Polygon({{0.05f, -0.15f}, {-0.2f, -0.45f}, {-0.15f, -0.1f}},
                            Color::FromBytes(90, 104, 120)),
             Shape::Circle({0.42f, 0.08f}, 0.03f, kInk)},
            {1.8f, 1.0f}});
}

// The pieces do not share one forward axis: the sling points toward +y and the shore cannon toward
// +x. Code that aims them must allow for that quarter turn.
void RegisterGuns(engine::SpriteLibrary& sprites) {
    // The sling cannon from above, pointing +y: a wooden base, the fork and the pouch's ball.
    sprites.Register("SeaSling",
                     Drawing{{Shape::Circle({0.0f, -0.1f}, 0.42f, Color::White()).WithOutline(kInk, 0.05f),
                              Shape::Circle({0.0f, -0.1f}, 0.28f, kWood).Untinted(),
                              Shape::Capsule({-0.3f, 0.0f}, {-0.32f, 0.55f}, 0.12f, kWoodDark).Untinted(),
                              Shape::Capsule({0.3f, 0.0f}, {0.32f, 0.55f}, 0.12f, kWoodDark).Untinted()},
                             {1.0f, 1.3f}});
    // The ball is a sprite of its own, so it can be shown, hidden or moved apart from the sling.
    sprites.Register("SeaBall",
                     Drawing{{Shape::Circle({0, 0}, 0.16f, kIron).WithOutline(kInk, 0.03f),
                              Shape::Circle({-0.05f, 0.05f}, 0.05f, Color::FromBytes(150, 150, 160))}});
    // A shore cannon from above, its barrel along +x, and its fuse's dynamite.
    sprites.Register(
        "SeaShoreCannon",
        Drawing{{Shape::Box({-0.1f, 0.0f}, {0.7f, 0.8f}, kWood).WithOutline(kInk, 0.05f),
                 Shape::Capsule({-0.2f, 0.0f}, {0.75f, 0.0f}, 0.36f, kIron).WithOutline(kInk, 0.04f),
                 Shape::Circle({0.75f, 0.0f}, 0.12f, kInk)},
                {1.8f, 1.0f}});
    // The stick's top edge is at 0.17, so the star at 0.26 sits just above it as the burning
    // spark.
    sprites.Register(
        "SeaFuse",
        Drawing{{Shape::Box({0, 0}, {0.16f, 0.34f}, Color::FromBytes(210, 50, 50)).WithOutline(kInk, 0.02f),
                 Shape::Star({0.0f, 0.26f}, 0.12f, 0.05f, Color::FromBytes(255, 220, 80))}});
    sprites.Register("SeaShell", Drawing{{Shape::Circle({0, 0}, 0.2f, kIron).WithOutline(kInk, 0.03f)}});
    // The disc of radius 0.24 hides the star's inner corners at 0.22, so only the points up to
    // 0.36 stick out as spikes.
    sprites.Register("SeaMine", Drawing{{Shape::Star({0, 0}, 0.36f, 0.22f, kIron).WithOutline(kInk, 0.03f),
                                         Shape::Circle({0, 0}, 0.24f, kIron).WithOutline(kInk, 0.03f),
                                         Shape::Circle({0.0f, 0.0f}, 0.07f, Color::FromBytes(230, 60, 50))}});
    sprites.Register("SeaPuff", PuffDrawing());
    // Plain white and tintable, so each user picks the ring's colour.
    sprites.Register("SeaRing", Drawing{{Shape::Ring({0, 0}, 0.4f, 0.08f, Color::White())}});
}

}  // namespace

// No name is registered twice among the three helpers, so their order does not matter.
void RegisterSeaSprites(engine::SpriteLibrary& sprites) {
    RegisterWater(sprites);
    RegisterShips(sprites);
    RegisterGuns(sprites);
}

}  // namespace minigames
