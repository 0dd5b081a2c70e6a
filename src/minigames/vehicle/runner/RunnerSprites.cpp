/*
 * Composes the gravity run's sprites from simple shapes and registers each under a name, which is
 * how the scene asks for it. Backdrops come from a table of themes: a sky per theme plus three
 * tile layers, whose names are built by the same two functions on both sides. Most course pieces
 * fill a box of one unit, so the scale a builder sets is their size in world units. Parts meant to
 * take a colour from the scene are drawn white, and details that must keep their own are marked
 * untinted.
 */
#include "minigames/vehicle/runner/RunnerSprites.h"

#include <array>
#include <cmath>

#include "engine/render/SpriteLibrary.h"

namespace minigames {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

const Color kInk = Color::FromBytes(20, 18, 34);

// The name does double duty: it becomes part of the sprite names and picks the branch in Layer.
struct Theme {
    const char* name;
    Color skyTop;
    Color skyLow;
    std::array<Color, 3> layers;  // farthest first
};

// A new theme also needs a branch in Layer, or it gets the stars, and one in GroundColour, or it
// gets the city's ground.
const std::array<Theme, 4> kThemes = {{
    {"city",
     Color::FromBytes(40, 44, 96),
     Color::FromBytes(120, 90, 160),
     {Color::FromBytes(70, 66, 130), Color::FromBytes(52, 48, 104), Color::FromBytes(34, 32, 70)}},
    {"forest",
     Color::FromBytes(70, 150, 200),
     Color::FromBytes(170, 220, 200),
     {Color::FromBytes(90, 150, 130), Color::FromBytes(50, 120, 80), Color::FromBytes(30, 84, 52)}},
    {"cave",
     Color::FromBytes(26, 20, 30),
     Color::FromBytes(70, 46, 50),
     {Color::FromBytes(80, 56, 60), Color::FromBytes(60, 42, 46), Color::FromBytes(40, 28, 32)}},
    {"space",
     Color::FromBytes(8, 8, 26),
     Color::FromBytes(40, 20, 70),
     {Color::FromBytes(90, 70, 150), Color::FromBytes(60, 120, 170), Color::FromBytes(150, 80, 120)}},
}};

// One tile of a backdrop layer, 20 units wide, drawn so that tiles join end to end.
Drawing Layer(const Theme& theme, int layer) {
    // The layer must be 0 to 2, since it indexes the theme's three colours.
    const Color colour = theme.layers[static_cast<size_t>(layer)];
    // Nearer layers rise higher: the height limit is 3, 4.5 and 6.
    const float h = 3.0f + 1.5f * static_cast<float>(layer);
    std::vector<Shape> shapes;
    const std::string name = theme.name;
    // Ten slots of 2 units fill the tile, with centres from -9 to 9.
    for (int i = 0; i < 10; ++i) {
        const float x = -kBackdropTile / 2 + 1.0f + 2.0f * static_cast<float>(i);
        // A sine stands in for random heights, so every tile of a layer comes out the same and
        // each run looks alike. The factor stays between 0.55 and 1; the first slot of layer 0 is
        // 3 * 0.55 = 1.65 tall. The layer shifts the sequence so the layers do not repeat each
        // other's outline.
        const float tall =
            h * (0.55f + 0.45f * std::fabs(std::sin(1.7f * static_cast<float>(i + layer * 3))));
        if (name == "city") {
            // A house is 1.6 wide in its slot of 2, so it stays clear of the tile's ends and joins
            // need no matching.
            shapes.push_back(Shape::Box({x, -5.0f + tall / 2}, {1.6f, tall}, colour));
            // One row of windows for each whole unit of height, which keeps the top row under the
            // roof: a house 3.2 tall has rows at -4.6, -3.6 and -2.6 and its roof at -1.8.
            for (int w = 0; w < static_cast<int>(tall); ++w) {
                // Windows are brighter on nearer layers, with alpha 60, 100 and 140; the
                // right-hand column is always dimmer than the left.
                shapes.push_back(Shape::Box({x - 0.35f, -4.6f + static_cast<float>(w)}, {0.25f, 0.3f},
                                            Color::FromBytes(250, 220, 120, 60 + 40 * layer)));
                shapes.push_back(Shape::Box({x + 0.35f, -4.6f + static_cast<float>(w)}, {0.25f, 0.3f},
                                            Color::FromBytes(250, 220, 120, 40 + 30 * layer)));
            }
        } else if (name == "forest") {
            // Each tree is 2.4 wide in a slot of 2, so neighbours overlap by 0.4 and the wood has
            // no gaps at its foot.
            shapes.push_back(
                Shape::Polygon({{x - 1.2f, -5.0f}, {x + 1.2f, -5.0f}, {x, -5.0f + tall}}, colour));
            shapes.push_back(Shape::Box({x, -5.0f + 0.3f}, {0.3f, 0.6f}, Color::FromBytes(70, 50, 30)));
        } else if (name == "cave") {
            // Rock hangs from the top and rises from the bottom, the lower spike one unit to the
            // right. Together they take at most 1.4 times the height, 8.4 of the tile's 10 units,
            // so they cannot close the view.
            shapes.push_back(
                Shape::Polygon({{x - 1.0f, 5.0f}, {x + 1.0f, 5.0f}, {x, 5.0f - tall * 0.8f}}, colour));
            shapes.push_back(
                Shape::Polygon({{x, -5.0f}, {x + 2.0f, -5.0f}, {x + 1.0f, -5.0f + tall * 0.6f}}, colour));
        } else {
            // Stars, and now and then a small ringed planet.
            shapes.push_back(Shape::Circle({x, std::sin(static_cast<float>(i * 7 + layer)) * 3.5f},
                                           0.04f + 0.025f * static_cast<float>(layer),
                                           Color::White().WithAlpha(0.6f)));
            shapes.push_back(Shape::Circle({x + 0.9f, std::cos(static_cast<float>(i * 5 + layer)) * 3.0f},
                                           0.03f, Color::White().WithAlpha(0.4f)));
            // True for two slots in each tile: 1 and 6 on layer 0, 2 and 7 on layer 1, 3 and 8 on
            // layer 2. Planets of different layers therefore start out in different slots.
            if (i % 5 == layer + 1) {
                const glm::vec2 at{x, 2.0f - 1.2f * static_cast<float>(layer)};
                const float r = 0.3f + 0.2f * static_cast<float>(layer);
                shapes.push_back(Shape::Circle(at, r, colour.WithAlpha(0.85f)));
                // The ring is a flat, faint ellipse, 3.4 radii by 0.7, tilted and laid over the
                // planet.
                shapes.push_back(Shape::Ellipse(at, {r * 3.4f, r * 0.7f}, colour.WithAlpha(0.35f), -15.0f));
            }
        }
    }
    return Drawing{shapes, {kBackdropTile, 10.0f}};
}

void RegisterBackdrops(engine::SpriteLibrary& sprites) {
    for (const Theme& theme : kThemes) {
        std::vector<Shape> sky;
        for (int band = 0; band < 6; ++band) {
            // Runs from 0 in the top band to 1 in the sixth, so the end bands have exactly the
            // theme's two colours.
            const float t = static_cast<float>(band) / 5.0f;
            const Color c{theme.skyTop.r + (theme.skyLow.r - theme.skyTop.r) * t,
                          theme.skyTop.g + (theme.skyLow.g - theme.skyTop.g) * t,
                          theme.skyTop.b + (theme.skyLow.b - theme.skyTop.b) * t, 1.0f};
            // Bands are 2.25 tall but only 2.2 apart; the overlap of 0.05 hides the seams between
            // them.
            sky.push_back(Shape::Box({0, 5.5f - 2.2f * static_cast<float>(band) - 1.1f}, {24.0f, 2.25f}, c));
        }
        sprites.Register(SkySprite(theme.name), Drawing{sky, {24.0f, 13.2f}});
        for (int layer = 0; layer < 3; ++layer) {
            sprites.Register(BackdropSprite(theme.name, layer), Layer(theme, layer));
        }
    }
}

void RegisterCourse(engine::SpriteLibrary& sprites) {
    // Floor and ceiling: a unit box, tinted by the course, with a bright top edge (the side that
    // faces the lane is turned by the builder).
    sprites.Register(
        "RunnerGround",
        Drawing{{Shape::Box({0, 0}, {1.0f, 1.0f}, Color::White()),
                 Shape::Box({0, 0.45f}, {1.0f, 0.1f}, Color::White().WithAlpha(0.8f)).Untinted()},
                {1.0f, 1.0f}});
    // Piece stretches this drawing to the block's width and height, so the corners and the cross
    // stretch with it.
    sprites.Register(
        "RunnerBlock",
        Drawing{{Shape::RoundedBox({0, 0}, {1.0f, 1.0f}, 0.1f, Color::FromBytes(110, 116, 140))
                     .WithOutline(kInk, 0.04f),
                 Shape::RoundedBox({0, 0}, {0.7f, 0.7f}, 0.1f, Color::FromBytes(140, 146, 170)),
                 Shape::Line({{-0.3f, -0.3f}, {0.3f, 0.3f}}, 0.06f, Color::FromBytes(90, 96, 120)),
                 Shape::Line({{-0.3f, 0.3f}, {0.3f, -0.3f}}, 0.06f, Color::FromBytes(90, 96, 120))},
                {1.0f, 1.0f}});
    // The disc has a radius of 0.5, so scaling by twice the map's radius, as BuildCourse does,
    // brings it to that radius.
    std::vector<Shape> saw = {Shape::Circle({0, 0}, 0.5f, Color::FromBytes(200, 206, 220))};
    for (int i = 0; i < 12; ++i) {
        const float a = glm::radians(30.0f * static_cast<float>(i));
        // The tip lies 18 degrees past the tooth's first root and the second root 0.2 radians
        // further, about 29.5 degrees in all. That just fits the step of 30, so the teeth lean one
        // way and do not overlap. Both roots, at 0.42, are hidden inside the disc.
        const float b = a + glm::radians(18.0f);
        saw.push_back(Shape::Polygon({{0.42f * std::cos(a), 0.42f * std::sin(a)},
                                      {0.56f * std::cos(b), 0.56f * std::sin(b)},
                                      {0.42f * std::cos(b + 0.2f), 0.42f * std::sin(b + 0.2f)}},
                                     Color::FromBytes(200, 206, 220)));
    }
    saw.push_back(Shape::Ring({0, 0}, 0.32f, 0.04f, Color::FromBytes(140, 146, 166)));
    saw.push_back(Shape::Circle({0, 0}, 0.1f, Color::FromBytes(230, 60, 50)));
    // The size is twice the 0.56 that the tips reach.
    sprites.Register("RunnerSaw", Drawing{saw, {1.12f, 1.12f}});
    std::vector<Shape> spikes;
    // Four bases of 0.25 fill the unit width exactly, so strips laid end to end show no break.
    for (int i = 0; i < 4; ++i) {
        const float x = -0.375f + 0.25f * static_cast<float>(i);
        spikes.push_back(Shape::Polygon({{x - 0.125f, -0.5f}, {x + 0.125f, -0.5f}, {x, 0.5f}},
                                        Color::FromBytes(220, 224, 236))
                             .WithOutline(kInk, 0.03f));
    }
    sprites.Register("RunnerSpikes", Drawing{spikes, {1.0f, 1.0f}});
    sprites.Register("RunnerPad",
                     Drawing{{Shape::RoundedBox({0, 0}, {1.0f, 1.0f}, 0.3f, Color::FromBytes(40, 220, 255)),
                              Shape::Polygon({{-0.3f, -0.3f}, {0.0f, 0.0f}, {-0.3f, 0.3f}}, Color::White()),
                              Shape::Polygon({{0.0f, -0.3f}, {0.3f, 0.0f}, {0.0f, 0.3f}}, Color::White())},
                             {1.0f, 1.0f}});
    std::vector<Shape> flag;
    // Ten rows of two cells; the parity of row plus column gives the chequers. On a lane of 3.5
    // the scene's scale of 0.8 by 7 makes each cell 0.4 by 0.7.
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 2; ++column) {
            flag.push_back(Shape::Box(
                {-0.25f + 0.5f * static_cast<float>(column), -0.45f + 0.1f * static_cast<float>(row)},
                {0.5f, 0.1f}, (row + column) % 2 == 0 ? Color::White() : kInk));
        }
    }
    sprites.Register("RunnerFinish", Drawing{flag, {1.0f, 1.0f}});
    sprites.Register(
        "RunnerCrate",
        Drawing{{Shape::Box({0, 0}, {1.0f, 1.0f}, Color::FromBytes(170, 120, 60)).WithOutline(kInk, 0.05f),
                 Shape::Line({{-0.4f, -0.4f}, {0.4f, 0.4f}}, 0.08f, Color::FromBytes(120, 80, 40)),
                 Shape::Line({{-0.4f, 0.4f}, {0.4f, -0.4f}}, 0.08f, Color::FromBytes(120, 80, 40))},
                {1.0f, 1.0f}});
    sprites.Register("RunnerBarrel",
                     Drawing{{Shape::RoundedBox({0, 0}, {0.8f, 1.0f}, 0.3f, Color::FromBytes(200, 70, 50))
                                  .WithOutline(kInk, 0.05f),
                              Shape::Box({0, 0.22f}, {0.8f, 0.08f}, Color::FromBytes(230, 200, 80)),
                              Shape::Box({0, -0.22f}, {0.8f, 0.08f}, Color::FromBytes(230, 200, 80))},
                             {1.0f, 1.0f}});
    sprites.Register("RunnerStart",
                     Drawing{{Shape::Box({0, 0}, {1.0f, 1.0f}, Color::FromBytes(255, 210, 60, 160)),
                              Shape::Box({0, 0}, {0.3f, 1.0f}, Color::FromBytes(255, 240, 160))},
                             {1.0f, 1.0f}});
}

void RegisterRunner(engine::SpriteLibrary& sprites) {
    // The runner from the side, facing +x: a tinted capsule body with a visor and a backpack.
    sprites.Register(
        "RunnerBody",
        Drawing{
            {Shape::RoundedBox({0, 0.05f}, {0.5f, 0.56f}, 0.45f, Color::White()).WithOutline(kInk, 0.04f),
             Shape::RoundedBox({0.1f, 0.14f}, {0.3f, 0.16f}, 0.5f, Color::FromBytes(40, 50, 80)).Untinted(),
             Shape::Circle({0.16f, 0.17f}, 0.035f, Color::White()).Untinted(),
             Shape::RoundedBox({-0.27f, 0.02f}, {0.12f, 0.3f}, 0.4f, Color::FromBytes(60, 60, 80))
                 .Untinted()},
            {0.64f, 0.64f}});
    // The leg hangs down from the drawing's origin, so turning the sprite swings it from the hip.
    sprites.Register(
        "RunnerLeg",
        Drawing{{Shape::Capsule({0, 0}, {0, -0.18f}, 0.1f, Color::FromBytes(50, 50, 70))}, {0.12f, 0.3f}});
    // The star, the dust and the bits are plain white, so one drawing serves for any tint.
    sprites.Register("RunnerStar", Drawing{{Shape::Star({0, 0}, 0.5f, 0.22f, Color::White())}, {1.0f, 1.0f}});
    sprites.Register("RunnerDust", Drawing{{Shape::Circle({-0.15f, 0}, 0.2f, Color::White()),
                                            Shape::Circle({0.12f, 0.04f}, 0.24f, Color::White())},
                                           {0.8f, 0.5f}});
    sprites.Register("RunnerBits",
                     Drawing{{Shape::Box({-0.15f, 0.05f}, {0.16f, 0.12f}, Color::White(), 20.0f),
                              Shape::Box({0.12f, -0.06f}, {0.14f, 0.1f}, Color::White(), -35.0f),
                              Shape::Circle({0.0f, 0.12f}, 0.06f, Color::White())},
                             {0.5f, 0.4f}});
}

}  // namespace

// For "city" this gives "RunnerSky_city". Only the themes in kThemes are registered, so other
// names lead to no drawing from here.
std::string SkySprite(const std::string& theme) {
    return "RunnerSky_" + theme;
}

// The layer's number follows the theme directly, as in "RunnerBack_city0".
std::string BackdropSprite(const std::string& theme, int layer) {
    return "RunnerBack_" + theme + std::to_string(layer);
}

// The three groups share no names, so their order does not matter.
void RegisterRunnerSprites(engine::SpriteLibrary& sprites) {
    RegisterBackdrops(sprites);
    RegisterCourse(sprites);
    RegisterRunner(sprites);
}

}  // namespace minigames
