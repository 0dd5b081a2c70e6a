/*
 * Draws the leaderboard's medals and podium from vector shapes and registers them in the sprite
 * library under fixed names. Medal builds the name for a place, and Register uses it too, so the
 * screen and the library agree on it. Shapes are listed back to front.
 */
#include "progression/leaderboard/LeaderboardSprites.h"

#include <array>

#include "engine/render/SpriteLibrary.h"

namespace progression {

using engine::Color;
using engine::Drawing;
using engine::Shape;

namespace {

constexpr Color kInk = Color::FromBytes(43, 35, 64);

// A round medal on two ribbon tails; the place number is drawn over it as text.
Drawing MedalDrawing(Color metal, Color ribbon) {
    // The ribbons come first so the disc hides their tops. The disc reaches down to 0.08 - 0.4 =
    // -0.32 and the tails to -0.5, so about 0.18 shows below it.
    return Drawing{{
        Shape::Polygon({{-0.3f, 0.05f}, {-0.12f, 0.05f}, {-0.02f, -0.5f}, {-0.2f, -0.4f}, {-0.34f, -0.48f}},
                       ribbon)
            .WithOutline(kInk, 0.03f)
            .Untinted(),
        Shape::Polygon({{0.3f, 0.05f}, {0.12f, 0.05f}, {0.02f, -0.5f}, {0.2f, -0.4f}, {0.34f, -0.48f}},
                       ribbon)
            .WithOutline(kInk, 0.03f)
            .Untinted(),
        Shape::Circle({0, 0.08f}, 0.4f, metal).WithOutline(kInk, 0.04f).Untinted(),
        Shape::Ring({0, 0.08f}, 0.32f, 0.03f, Color::Lerp(metal, Color::White(), 0.45f)).Untinted(),
    }};
}

Drawing Podium() {
    const Color gold = Color::FromBytes(255, 204, 51);
    const Color silver = Color::FromBytes(200, 210, 225);
    const Color bronze = Color::FromBytes(214, 132, 72);
    // The three steps differ in height but share a base line: -0.2 - 0.25, -0.28 - 0.17 and -0.32
    // - 0.13 all give -0.45. A new height needs a new centre to match.
    return Drawing{{
        Shape::RoundedBox({0, -0.2f}, {0.3f, 0.5f}, 0.1f, gold).WithOutline(kInk, 0.035f).Untinted(),
        Shape::RoundedBox({-0.3f, -0.28f}, {0.3f, 0.34f}, 0.1f, silver).WithOutline(kInk, 0.035f).Untinted(),
        Shape::RoundedBox({0.3f, -0.32f}, {0.3f, 0.26f}, 0.1f, bronze).WithOutline(kInk, 0.035f).Untinted(),
        Shape::Star({0, 0.26f}, 0.2f, 0.09f, gold).WithOutline(kInk, 0.03f).Untinted(),
    }};
}

}  // namespace

// The place isn't checked; only 1 to 4 have a registered sprite.
std::string LeaderboardSprites::Medal(int place) {
    return "LeaderMedal" + std::to_string(place);
}

void LeaderboardSprites::Register(engine::SpriteLibrary& sprites) {
    struct Metal {
        Color metal;
        Color ribbon;
    };
    // Ordered by place, first to fourth; the loop reads entry place - 1, so the array and the loop
    // bound must change together.
    const std::array<Metal, 4> metals = {{{Color::FromBytes(255, 204, 51), Color::FromBytes(226, 64, 64)},
                                          {Color::FromBytes(200, 210, 225), Color::FromBytes(60, 141, 222)},
                                          {Color::FromBytes(214, 132, 72), Color::FromBytes(46, 184, 92)},
                                          {Color::FromBytes(150, 120, 230), Color::FromBytes(255, 138, 31)}}};
    for (int place = 1; place <= 4; ++place) {
        const Metal& metal = metals[static_cast<size_t>(place - 1)];
        sprites.Register(Medal(place), MedalDrawing(metal.metal, metal.ribbon));
    }
    sprites.Register("LeaderPodium", Podium());
}

}  // namespace progression
