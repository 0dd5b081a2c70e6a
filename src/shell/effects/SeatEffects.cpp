/*
 * Describes the seat effects in one table, kEffects, and derives both the emitters and the artwork
 * from it. EffectOf turns a number counted from 1 into a table row; SeatEffectDef makes particle
 * settings from the row, and SeatEffectTemplates wraps those in factories. RegisterEffectSprites
 * draws the particle sprites and the shop pictures through the same BitShapes, so the two look
 * alike. Emitters and drawings are linked only by sprite name, which is why both sides get it from
 * BitSprite.
 */
#include "shell/effects/SeatEffects.h"

#include <array>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"

namespace shell {

namespace {

using engine::Color;
using engine::Drawing;
using engine::Shape;

// The order matters: BitSprite uses the value as an index, and RegisterEffectSprites loops up to
// Petal as the last one. A new kind needs a name there and a case in BitShapes, and if it goes
// after Petal, the loop's end has to move too.
enum class Bit { Spark, Heart, Star, Bubble, Flame, Flake, Confetti, Puff, Note, Leaf, Drop, Coin, Petal };

// One table row. lifetime, speed and size are upper limits, from which SeatEffectDef derives the
// lower ones; first and second are the two ends of the colour range.
struct Effect {
    const char* name;
    Bit bit;
    Color first;
    Color second;
    float rate;
    float lifetime;
    float speed;
    float size;
    float gravity;  // negative: the particles rise
};

// The casts keep only the low byte, so each component has to lie between 0 and 255.
constexpr Color C(int r, int g, int b) {
    return Color::FromBytes(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

// A row's position is its effect number: Sparkles at index 0 is effect 1 and Galaxy at index 19 is
// effect 20. Settings hold these numbers, so reordering the rows changes what a stored number
// shows. An extra row does not compile, but a missing one does and leaves a last row with a null
// name, so kEffectCount has to change together with the table.
constexpr std::array<Effect, kEffectCount> kEffects = {{
    {"Sparkles", Bit::Spark, C(255, 236, 140), C(255, 255, 255), 14, 0.9f, 0.6f, 0.22f, 0.0f},
    {"Hearts", Bit::Heart, C(255, 90, 140), C(255, 170, 200), 8, 1.3f, 0.4f, 0.24f, -0.05f},
    {"Stars", Bit::Star, C(255, 210, 50), C(255, 245, 160), 10, 1.1f, 0.7f, 0.24f, 0.0f},
    {"Bubbles", Bit::Bubble, C(150, 220, 255), C(220, 245, 255), 9, 1.4f, 0.35f, 0.26f, -0.04f},
    {"Fire", Bit::Flame, C(255, 120, 20), C(255, 220, 60), 22, 0.6f, 0.8f, 0.22f, -0.12f},
    {"Snow", Bit::Flake, C(255, 255, 255), C(200, 230, 255), 10, 1.4f, 0.3f, 0.22f, 0.04f},
    {"Confetti", Bit::Confetti, C(255, 70, 90), C(70, 180, 255), 16, 1.1f, 0.9f, 0.16f, 0.08f},
    {"Smoke", Bit::Puff, C(170, 170, 185), C(220, 220, 230), 10, 1.3f, 0.3f, 0.34f, -0.03f},
    {"Music", Bit::Note, C(160, 90, 255), C(80, 160, 255), 6, 1.4f, 0.45f, 0.26f, -0.04f},
    {"Leaves", Bit::Leaf, C(90, 190, 60), C(230, 200, 50), 8, 1.4f, 0.4f, 0.24f, 0.05f},
    {"Rain", Bit::Drop, C(70, 150, 255), C(150, 210, 255), 14, 0.8f, 0.3f, 0.2f, 0.2f},
    {"Lightning", Bit::Spark, C(120, 240, 255), C(255, 255, 255), 20, 0.45f, 1.4f, 0.2f, 0.0f},
    {"Rainbow stars", Bit::Star, C(255, 110, 220), C(90, 240, 255), 12, 1.0f, 0.7f, 0.22f, 0.0f},
    {"Gold coins", Bit::Coin, C(255, 204, 51), C(255, 170, 20), 8, 1.0f, 0.8f, 0.24f, 0.15f},
    {"Poison", Bit::Bubble, C(120, 230, 90), C(170, 90, 220), 11, 1.2f, 0.35f, 0.22f, -0.05f},
    {"Blossom", Bit::Petal, C(255, 180, 210), C(255, 230, 240), 9, 1.5f, 0.35f, 0.2f, 0.03f},
    {"Embers", Bit::Puff, C(255, 80, 30), C(255, 200, 60), 18, 0.7f, 1.0f, 0.1f, -0.1f},
    {"Frost", Bit::Flake, C(120, 230, 255), C(60, 150, 255), 12, 1.0f, 0.5f, 0.2f, 0.0f},
    {"Sweets", Bit::Confetti, C(255, 150, 200), C(140, 240, 200), 12, 1.2f, 0.6f, 0.18f, 0.05f},
    {"Galaxy", Bit::Star, C(150, 90, 255), C(60, 110, 255), 10, 1.5f, 0.35f, 0.2f, 0.0f},
}};

// The names stand in the order of Bit: Bit::Star has the value 2 and gives "FxStar".
const char* BitSprite(Bit bit) {
    static constexpr std::array<const char*, 13> names = {
        "FxSpark", "FxHeart", "FxStar", "FxBubble", "FxFlame", "FxFlake", "FxConfetti",
        "FxPuff",  "FxNote",  "FxLeaf", "FxDrop",   "FxCoin",  "FxPetal"};
    return names[static_cast<size_t>(bit)];
}

// One particle of a kind, centred at `at`, `size` across, in `color`.
std::vector<Shape> BitShapes(Bit bit, glm::vec2 at, float size, Color color) {
    // All the drawings are built from size or from its half, r, so the same code serves the
    // full-size particle sprite and the small spots of the shop picture; a spot of size 0.34 has
    // an r of 0.17.
    const float r = size * 0.5f;
    switch (bit) {
        case Bit::Spark:
            // Four tips at distance r alternate with inner corners at 0.22 r on both axes, which
            // gives a thin four-pointed star.
            return {Shape::Polygon({at + glm::vec2(0, r), at + glm::vec2(r * 0.22f, r * 0.22f),
                                    at + glm::vec2(r, 0), at + glm::vec2(r * 0.22f, -r * 0.22f),
                                    at + glm::vec2(0, -r), at + glm::vec2(-r * 0.22f, -r * 0.22f),
                                    at + glm::vec2(-r, 0), at + glm::vec2(-r * 0.22f, r * 0.22f)},
                                   color)};
        case Bit::Heart:
            // Two circles form the lobes, and a triangle pointing down closes the shape below
            // them.
            return {Shape::Circle(at + glm::vec2(-r * 0.42f, r * 0.2f), r * 0.5f, color),
                    Shape::Circle(at + glm::vec2(r * 0.42f, r * 0.2f), r * 0.5f, color),
                    Shape::Polygon({at + glm::vec2(-r * 0.9f, r * 0.05f), at + glm::vec2(r * 0.9f, r * 0.05f),
                                    at + glm::vec2(0, -r * 0.9f)},
                                   color)};
        case Bit::Star:
            return {Shape::Star(at, r, r * 0.45f, color)};
        case Bit::Bubble:
            // A rim, a fill at alpha 0.3 that lets the background through, and a small highlight
            // at the upper left.
            return {Shape::Ring(at, r, r * 0.2f, color), Shape::Circle(at, r * 0.85f, color.WithAlpha(0.3f)),
                    Shape::Circle(at + glm::vec2(-r * 0.35f, r * 0.35f), r * 0.18f, color)};
        case Bit::Flame:
            return {Shape::Polygon({at + glm::vec2(0, r), at + glm::vec2(r * 0.6f, -r * 0.3f),
                                    at + glm::vec2(0, -r * 0.8f), at + glm::vec2(-r * 0.6f, -r * 0.3f)},
                                   color),
                    Shape::Circle(at + glm::vec2(0, -r * 0.35f), r * 0.55f, color)};
        case Bit::Flake: {
            std::vector<Shape> arms;
            for (int arm = 0; arm < 3; ++arm) {
                // In radians, 1.0472 is 60 degrees and 0.5236 is 30, so the lines lie at 30, 90
                // and 150 degrees. Each runs through the centre to both sides, so three lines make
                // six arms.
                const float angle = static_cast<float>(arm) * 1.0472f + 0.5236f;
                const glm::vec2 d{std::cos(angle) * r, std::sin(angle) * r};
                arms.push_back(Shape::Line({at - d, at + d}, r * 0.22f, color));
            }
            return arms;
        }
        case Bit::Confetti:
            return {Shape::Box(at, {size, size * 0.45f}, color, 25.0f)};
        case Bit::Puff:
            return {Shape::Circle(at, r, color)};
        case Bit::Note:
            // The ellipse is the head of the note, the box its stem and the polygon the flag. The
            // stem reaches from -0.6 r to 0.8 r, so it runs into the head below and meets the
            // flag's upper corner.
            return {
                Shape::Ellipse(at + glm::vec2(-r * 0.3f, -r * 0.55f), {r * 0.9f, r * 0.65f}, color, -20.0f),
                Shape::Box(at + glm::vec2(r * 0.1f, r * 0.1f), {r * 0.2f, r * 1.4f}, color),
                Shape::Polygon({at + glm::vec2(r * 0.1f, r * 0.8f), at + glm::vec2(r * 0.8f, r * 0.45f),
                                at + glm::vec2(r * 0.8f, r * 0.2f), at + glm::vec2(r * 0.1f, r * 0.5f)},
                               color)};
        case Bit::Leaf:
            return {Shape::Ellipse(at, {size, size * 0.5f}, color, 35.0f)};
        case Bit::Drop:
            // The circle is the round bottom, and the triangle narrows to the tip at r above the
            // centre.
            return {Shape::Circle(at + glm::vec2(0, -r * 0.25f), r * 0.6f, color),
                    Shape::Polygon({at + glm::vec2(-r * 0.55f, -r * 0.1f),
                                    at + glm::vec2(r * 0.55f, -r * 0.1f), at + glm::vec2(0, r)},
                                   color)};
        case Bit::Coin:
            // The inner disc has a fixed pale gold and takes only its alpha from color, so it
            // stands out from the rim.
            return {Shape::Circle(at, r, color),
                    Shape::Circle(at, r * 0.62f, Color::FromBytes(255, 235, 140).WithAlpha(color.a))};
        case Bit::Petal:
            return {Shape::Ellipse(at, {size * 0.55f, size}, color, -30.0f)};
    }
    // The switch handles each Bit, so only a value outside the enum gets here; the empty list
    // draws nothing.
    return {};
}

// Number 5 reads index 4, which is Fire. 0 means no effect to a seat and has no row, so callers
// have to sort it out beforehand.
const Effect& EffectOf(int number) {
    ENGINE_ASSERT(number >= 1 && number <= kEffectCount, "no seat effect " + std::to_string(number));
    return kEffects[static_cast<size_t>(number - 1)];
}

}  // namespace

// Names both the registered shop picture and the object a template creates: 7 gives "Effect7" for
// each.
std::string EffectSprite(int number) {
    return "Effect" + std::to_string(number);
}

engine::ParticleSystemDef SeatEffectDef(int number) {
    const Effect& effect = EffectOf(number);
    // The sign is passed on unchanged: Fire's -0.12 makes its particles rise, and Rain's 0.2 makes
    // them fall.
    const float floatUp = effect.gravity;
    // The table values are the upper ends: Fire lives 0.42 to 0.6 s and starts at a speed of 0.4
    // to 0.8. Confetti has the most particles alive at once, 16 a second for up to 1.1 s or about
    // 18, so the limit of 80 leaves ample room for the table's rates.
    return engine::ParticleSystemDef{
        .duration = 1.0f,
        .startLifetime = engine::FloatRange::Between(effect.lifetime * 0.7f, effect.lifetime),
        .startSpeed = engine::FloatRange::Between(effect.speed * 0.5f, effect.speed),
        .startSize = engine::FloatRange::Between(effect.size * 0.7f, effect.size),
        .startColor = engine::ColorRange::Between(effect.first, effect.second),
        .gravityModifier = floatUp,
        .rateOverTime = effect.rate,
        .shape = {.kind = engine::ParticleShapeKind::Circle, .radius = 0.35f},
        .simulationSpace = engine::SimulationSpace::World,
        .maxParticles = 80,
        .sprite = BitSprite(effect.bit),
    };
}

std::vector<engine::Template> SeatEffectTemplates() {
    std::vector<engine::Template> templates;
    for (int number = 1; number <= kEffectCount; ++number) {
        // number is captured by value, so each factory keeps its own effect after the loop has
        // ended. The object and its settings are made only when the factory is called.
        templates.push_back(engine::Template{
            std::string(EffectOf(number).name), [number] {
                engine::GameObject* object = engine::GameObject::Create(EffectSprite(number));
                object->AddComponent<engine::ParticleSystem>(SeatEffectDef(number));
                return object;
            }});
    }
    return templates;
}

void RegisterEffectSprites(engine::SpriteLibrary& sprites) {
    for (int bit = 0; bit <= static_cast<int>(Bit::Petal); ++bit) {
        // Drawn in white at size 1, so the emitter's start size and start colour decide how each
        // particle looks.
        sprites.Register(BitSprite(static_cast<Bit>(bit)),
                         Drawing{BitShapes(static_cast<Bit>(bit), {0, 0}, 1.0f, Color::White())});
    }
    // The shop's picture of an effect: a burst of its particles in both of its colours.
    struct Spot {
        glm::vec2 at;
        float size;
    };
    // The first spot is the largest and sits near the centre, with the others spread around it;
    // their order also decides their colours.
    constexpr std::array<Spot, 7> spots = {{{{0.0f, 0.02f}, 0.34f},
                                            {{-0.28f, 0.22f}, 0.22f},
                                            {{0.27f, 0.26f}, 0.2f},
                                            {{0.3f, -0.2f}, 0.24f},
                                            {{-0.3f, -0.22f}, 0.2f},
                                            {{0.0f, -0.36f}, 0.14f},
                                            {{0.02f, 0.38f}, 0.13f}}};
    for (int number = 1; number <= kEffectCount; ++number) {
        const Effect& effect = EffectOf(number);
        Drawing drawing;
        for (size_t i = 0; i < spots.size(); ++i) {
            // Even spots take the first colour and odd ones the second, so four of the seven, the
            // large central one included, show the first.
            const Color color = i % 2 == 0 ? effect.first : effect.second;
            for (Shape shape : BitShapes(effect.bit, spots[i].at, spots[i].size, color)) {
                // shape is the loop's own copy, so it can be replaced here. Polylines are left
                // without the dark outline that the other kinds get.
                if (shape.kind != engine::ShapeKind::Polyline) {
                    shape = shape.WithOutline(Color::FromBytes(43, 35, 64), 0.018f);
                }
                drawing.shapes.push_back(shape.Untinted());
            }
        }
        sprites.Register(EffectSprite(number), std::move(drawing));
    }
}

}  // namespace shell
