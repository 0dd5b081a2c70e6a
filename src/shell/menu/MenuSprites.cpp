/*
 * Draws the menu's pictures in code and registers each under the name by which images ask for it.
 * A drawing is a list of shapes around a centre at (0, 0) with y pointing up, and later shapes
 * cover earlier ones, so the order in each list matters. Trophy and Plus build the cup pictures
 * from a common base, while the other drawings are written out in full. RegisterMenuSprites adds
 * them all and ends by adding the game pictures, so one call fills the library.
 */
#include "shell/menu/MenuSprites.h"

#include <cmath>

#include "engine/render/SpriteLibrary.h"

namespace shell {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

constexpr Color kWhite = Color::White();
constexpr Color kGold = Color::FromBytes(255, 204, 51);
constexpr Color kGoldDark = Color::FromBytes(214, 150, 20);

// The handles are half rings, open towards the middle, and come before the cup so that it covers
// their inner ends. The star has no outline: with `mark` equal to `cup` it disappears and leaves a
// plain cup for another emblem.
Drawing Trophy(Color cup, Color mark) {
    return Drawing{{Inked(Shape::Box({0, -0.4f}, {0.5f, 0.1f}, Color::FromBytes(120, 80, 40))),
                    Inked(Shape::Box({0, -0.3f}, {0.1f, 0.16f}, cup)),
                    Shape::Arc({-0.22f, 0.18f}, 0.14f, 0.05f, 90, 270, cup),
                    Shape::Arc({0.22f, 0.18f}, 0.14f, 0.05f, -90, 90, cup),
                    Inked(Shape::Polygon(
                        {{-0.28f, 0.36f}, {0.28f, 0.36f}, {0.2f, 0.0f}, {0.0f, -0.2f}, {-0.2f, 0.0f}}, cup)),
                    Shape::Star({0, 0.13f}, 0.13f, 0.055f, mark)}};
}

// `base` is a copy, so the shapes go on top of it without changing the caller's drawing.
Drawing Plus(Drawing base, const std::vector<Shape>& extra) {
    base.shapes.insert(base.shapes.end(), extra.begin(), extra.end());
    return base;
}

}  // namespace

// Tinting is decided shape by shape: a detail added to the seat figure without Untinted() would
// take the seat colour. Its pupils both sit 0.02 right of and below the centres of the eyes, so
// the two eyes look the same way.
void RegisterMenuSprites(engine::SpriteLibrary& sprites) {
    // A seat's figure: a round body that takes the seat colour, with eyes that stay white.
    sprites.Register("SeatFigure",
                     Drawing{{Inked(Shape::Circle({0, -0.02f}, 0.44f, kWhite)),
                              Shape::Ellipse({-0.14f, 0.1f}, {0.2f, 0.26f}, kWhite).Untinted(),
                              Shape::Ellipse({0.14f, 0.1f}, {0.2f, 0.26f}, kWhite).Untinted(),
                              Shape::Circle({-0.12f, 0.08f}, 0.06f, kMenuInk).Untinted(),
                              Shape::Circle({0.16f, 0.08f}, 0.06f, kMenuInk).Untinted(),
                              Shape::Arc({0, -0.08f}, 0.16f, 0.04f, 200, 340, kMenuInk).Untinted()}});
    // The corners of the triangle average to about x 0, so it looks centred in the disc although
    // it reaches further to the right than to the left.
    sprites.Register("MenuIcon_Play",
                     Drawing{{Shape::Circle({0, 0}, 0.46f, kWhite.WithAlpha(0.25f)),
                              Shape::Polygon({{-0.16f, -0.28f}, {0.3f, 0.0f}, {-0.16f, 0.28f}}, kWhite)
                                  .WithOutline(kMenuInk, kMenuEdge)}});
    sprites.Register("MenuIcon_Trophy", Trophy(kGold, kWhite));
    // A question mark on a plain cup. The arc ends at -60 degrees, near (0.045, 0.12), where the
    // line takes over and runs down to the stem; the dot sits below it.
    sprites.Register(
        "MenuIcon_CupRandom",
        Plus(Trophy(kGold, kGold), {Shape::Arc({0, 0.2f}, 0.09f, 0.04f, -60, 180, kMenuInk),
                                    Shape::Line({{0.045f, 0.13f}, {0, 0.08f}, {0, 0.04f}}, 0.04f, kMenuInk),
                                    Shape::Circle({0, -0.03f}, 0.025f, kMenuInk)}));
    const Color tank = Color::FromBytes(70, 110, 50);
    // The barrel runs from x 0.02 to 0.18, past the hull's edge at 0.12, so the tank points right.
    // All of it stays inside the cup, which is over 0.2 wide to each side at that height.
    sprites.Register("MenuIcon_CupTanks",
                     Plus(Trophy(kGold, kGold), {Shape::Box({0, 0.08f}, {0.24f, 0.09f}, tank),
                                                 Shape::Circle({0, 0.15f}, 0.06f, tank),
                                                 Shape::Box({0.1f, 0.16f}, {0.16f, 0.03f}, tank)}));
    // A podium with a cup above each block. The blocks are 0.36, 0.28 and 0.2 high and all end at
    // y -0.46, so a change of height needs half that change in the centre: -0.28 - 0.18 = -0.46.
    // The darker gold sets second and third place apart from the first.
    sprites.Register(
        "MenuIcon_CupBig",
        Drawing{
            {Inked(Shape::Box({-0.3f, -0.32f}, {0.22f, 0.28f}, kGoldDark)),
             Inked(Shape::Box({0.3f, -0.36f}, {0.22f, 0.2f}, kGoldDark)),
             Inked(Shape::Box({0, -0.28f}, {0.26f, 0.36f}, kGold)),
             Inked(Shape::Polygon({{-0.2f, 0.36f}, {0.2f, 0.36f}, {0.14f, 0.08f}, {-0.14f, 0.08f}}, kGold)),
             Inked(Shape::Polygon({{-0.42f, 0.14f}, {-0.18f, 0.14f}, {-0.22f, -0.1f}, {-0.38f, -0.1f}},
                                  kGoldDark)),
             Inked(Shape::Polygon({{0.18f, 0.08f}, {0.42f, 0.08f}, {0.38f, -0.16f}, {0.22f, -0.16f}},
                                  kGoldDark))}});
    // Red with Yellow against Blue with Green.
    sprites.Register("MenuIcon_Versus",
                     Drawing{{Inked(Shape::Circle({-0.3f, 0.12f}, 0.14f, Color::FromBytes(255, 10, 1))),
                              Inked(Shape::Circle({-0.18f, -0.16f}, 0.14f, Color::FromBytes(255, 208, 1))),
                              Inked(Shape::Circle({0.3f, 0.12f}, 0.14f, Color::FromBytes(1, 189, 255))),
                              Inked(Shape::Circle({0.18f, -0.16f}, 0.14f, Color::FromBytes(48, 236, 0))),
                              Shape::Polygon({{0.04f, 0.3f},
                                              {-0.06f, 0.02f},
                                              {0.02f, 0.02f},
                                              {-0.04f, -0.3f},
                                              {0.08f, 0.06f},
                                              {0.0f, 0.06f}},
                                             kWhite)
                                  .WithOutline(kMenuInk, kMenuEdge)}});
    // The three dots run along a diagonal with the middle one at the centre of the die, so moving
    // the die means moving them too. The two red circles stack into a playing piece beside it.
    sprites.Register("MenuIcon_Dice",
                     Drawing{{Inked(Shape::RoundedBox({-0.12f, 0.02f}, {0.5f, 0.5f}, 0.18f, kWhite, 12)),
                              Shape::Circle({-0.26f, 0.14f}, 0.05f, kMenuInk),
                              Shape::Circle({-0.12f, 0.02f}, 0.05f, kMenuInk),
                              Shape::Circle({0.02f, -0.1f}, 0.05f, kMenuInk),
                              Inked(Shape::Circle({0.28f, -0.2f}, 0.13f, Color::FromBytes(255, 10, 1))),
                              Inked(Shape::Circle({0.28f, 0.02f}, 0.08f, Color::FromBytes(255, 10, 1)))}});
    // The band is as wide as the crown, 0.46, and comes last so that it lies over both the crown
    // and the back of the brim.
    sprites.Register(
        "MenuIcon_Hat",
        Drawing{{Inked(Shape::Ellipse({0, -0.22f}, {0.86f, 0.2f}, Color::FromBytes(60, 40, 90))),
                 Inked(Shape::RoundedBox({0, 0.04f}, {0.46f, 0.5f}, 0.1f, Color::FromBytes(60, 40, 90))),
                 Shape::Box({0, -0.1f}, {0.46f, 0.1f}, Color::FromBytes(255, 90, 120))}});
    // The two ribbons mirror each other and cross, blue over red. The disc reaches up to y 0.1 and
    // so hides their lower ends at y 0.
    sprites.Register("MenuIcon_Medal",
                     Drawing{{Shape::Polygon({{-0.2f, 0.46f}, {-0.04f, 0.46f}, {0.1f, 0.0f}, {-0.06f, 0.0f}},
                                             Color::FromBytes(226, 64, 64)),
                              Shape::Polygon({{0.2f, 0.46f}, {0.04f, 0.46f}, {-0.1f, 0.0f}, {0.06f, 0.0f}},
                                             Color::FromBytes(60, 141, 222)),
                              Inked(Shape::Circle({0, -0.16f}, 0.26f, kGold)),
                              Shape::Star({0, -0.16f}, 0.15f, 0.065f, kWhite)}});
    sprites.Register(
        "MenuIcon_Bot",
        Drawing{{Shape::Box({0, 0.4f}, {0.04f, 0.14f}, kMenuInk), Shape::Circle({0, 0.46f}, 0.05f, kGold),
                 Inked(Shape::RoundedBox({0, 0.04f}, {0.7f, 0.56f}, 0.2f, Color::FromBytes(170, 180, 200))),
                 Shape::Circle({-0.15f, 0.08f}, 0.08f, Color::FromBytes(90, 220, 255)),
                 Shape::Circle({0.15f, 0.08f}, 0.08f, Color::FromBytes(90, 220, 255)),
                 Shape::Box({0, -0.12f}, {0.3f, 0.05f}, kMenuInk)}});
    // The head and antenna use the same numbers as MenuIcon_Bot, so the two pictures match as a
    // pair and should change together. Flat bars replace the round eyes, and the red stroke comes
    // last to cross the whole head.
    sprites.Register(
        "MenuIcon_NoBot",
        Drawing{{Shape::Box({0, 0.4f}, {0.04f, 0.14f}, kMenuInk),
                 Inked(Shape::RoundedBox({0, 0.04f}, {0.7f, 0.56f}, 0.2f, Color::FromBytes(170, 180, 200))),
                 Shape::Box({-0.15f, 0.08f}, {0.14f, 0.04f}, kMenuInk),
                 Shape::Box({0.15f, 0.08f}, {0.14f, 0.04f}, kMenuInk),
                 Shape::Line({{-0.42f, -0.38f}, {0.42f, 0.42f}}, 0.08f, Color::FromBytes(226, 64, 64))}});
    sprites.Register("MenuStar", Drawing{{Shape::Star({0, 0}, 0.48f, 0.2f, kWhite)}});
    // The string starts at y -0.12, inside the balloon, whose lower end is at -0.16. Drawn first,
    // it has its upper end covered.
    sprites.Register("MenuBalloon",
                     Drawing{{Shape::Line({{0, -0.12f}, {0.05f, -0.3f}, {-0.03f, -0.48f}}, 0.02f, kWhite),
                              Inked(Shape::Ellipse({0, 0.14f}, {0.5f, 0.6f}, Color::FromBytes(255, 90, 120))),
                              Shape::Ellipse({-0.1f, 0.26f}, {0.1f, 0.16f}, kWhite.WithAlpha(0.6f), -20)}});
    // An empty place in a picker's row of picked games.
    sprites.Register("PickSlot",
                     Drawing{{Shape::RoundedBox({0, 0}, {0.9f, 0.9f}, 0.2f, kWhite.WithAlpha(0.15f))
                                  .WithOutline(kWhite.WithAlpha(0.6f), 0.04f)}});
    // The two board maps: a winding path of cells on an island.
    const std::vector<glm::vec2> path1 = {{-0.38f, -0.3f}, {-0.2f, -0.34f}, {-0.02f, -0.24f}, {0.14f, -0.3f},
                                          {0.32f, -0.18f}, {0.3f, 0.02f},   {0.12f, 0.08f},   {-0.06f, 0.02f},
                                          {-0.24f, 0.1f},  {-0.3f, 0.28f},  {-0.1f, 0.34f},   {0.12f, 0.3f}};
    // Points run from the start of the path to its goal. They must stay within 0.5 sideways and
    // 0.43 up or down, less the cell radius of 0.055, to lie on the island.
    const std::vector<glm::vec2> path2 = {{-0.36f, 0.3f}, {-0.36f, 0.1f}, {-0.36f, -0.1f}, {-0.2f, -0.28f},
                                          {0.0f, -0.3f},  {0.2f, -0.28f}, {0.36f, -0.1f},  {0.36f, 0.1f},
                                          {0.24f, 0.28f}, {0.04f, 0.3f},  {-0.1f, 0.14f},  {0.06f, 0.0f}};
    const Color cells[] = {Color::FromBytes(255, 90, 90), Color::FromBytes(90, 170, 255),
                           Color::FromBytes(255, 214, 64), Color::FromBytes(120, 220, 120)};
    for (int map = 1; map <= 2; ++map) {
        const std::vector<glm::vec2>& path = map == 1 ? path1 : path2;
        Drawing board{{Inked(Shape::RoundedBox(
                           {0, 0}, {1.0f, 0.86f}, 0.2f,
                           map == 1 ? Color::FromBytes(110, 200, 120) : Color::FromBytes(236, 210, 150))),
                       Shape::Line(path, 0.05f, kWhite.WithAlpha(0.8f))}};
        // Cells go on after the line so that they cover it. Four colours repeat along the path, so
        // with 12 cells each colour comes three times and the last cell is green.
        for (size_t i = 0; i < path.size(); ++i) {
            board.shapes.push_back(Inked(Shape::Circle(path[i], 0.055f, cells[i % 4])));
        }
        // The last point is the goal, and its star goes on top of the cell already there.
        board.shapes.push_back(Shape::Star(path.back(), 0.09f, 0.04f, kGold).WithOutline(kMenuInk, 0.015f));
        // The same size as the island box, so the sprite has no empty strips above and below.
        board.size = {1.0f, 0.86f};
        sprites.Register("BoardMap" + std::to_string(map), board);
    }
    RegisterGameIcons(sprites);
}

}  // namespace shell
