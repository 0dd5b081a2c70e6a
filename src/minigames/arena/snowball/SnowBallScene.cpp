/*
 * Builds the round's scene: floe, edge walls, roaming points for the bots and one figure per seat.
 * The controller comes first because the figures are made with it, and the roaming points must
 * exist before the figures that receive them. The floe's half sizes set both the walls and the
 * rectangle SnowBallIce reports, so the two agree.
 */
#include "minigames/arena/snowball/SnowBallScene.h"

#include <cmath>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/arena/snowball/SnowBallFigures.h"
#include "minigames/arena/snowball/SnowBallGameController.h"
#include "minigames/common/RoundScene.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::GameObject;

// The starting corners and roaming points are separate numbers that must stay inside these half
// sizes.
constexpr float kHalfWidth = 7.0f;
constexpr float kHalfHeight = 3.8f;

// The floe and its edge: the edge is "Ground", and a player thrown back onto it is out.
void BuildFloe() {
    GameObject* floe = GameObject::Create("Floe");
    floe->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SnowBallFloe", .sortingLayer = "Background"});
    for (int i = 0; i < 10; ++i) {
        GameObject* ripple = GameObject::Create("Ripple", floe);
        // Five ripples per row, at x = -8.6, -4.3, 0, 4.3 and 8.6; the first five lie above the
        // floe and the rest below, beyond its half height of 3.8.
        const float x = -8.6f + static_cast<float>(i % 5) * 4.3f;
        ripple->GetTransform().SetLocalPosition({x, i < 5 ? 4.9f : -4.9f, 0.0f});
        ripple->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
            .sprite = "SnowRipple", .scale = {1.4f, 1.0f}, .sortingLayer = "Background", .sortingOrder = 1});
    }
    MakeArenaWalls("Edge", "Ground", {kHalfWidth, kHalfHeight});
}

// The bots' roaming points: the middle and eight around it.
GameObject* BuildBotPoints() {
    GameObject* root = GameObject::Create("BotPoints");
    for (float x : {-4.6f, 0.0f, 4.6f}) {
        for (float y : {-2.2f, 0.0f, 2.2f}) {
            // The middle is left out because the root stands there and the bots collect its
            // position too; a child would make it twice as likely to be drawn.
            if (x != 0.0f || y != 0.0f) {
                GameObject::Create("Point", root)->GetTransform().SetLocalPosition({x, y, 0.0f});
            }
        }
    }
    return root;
}

// Seat must be a valid index below kSeats. The figure is turned to face the middle: seat 0 at (-4,
// -1.8) looks along (4, 1.8), and atan2(-4, 1.8) gives about -66 degrees.
void Place(GameObject* figure, int seat) {
    const glm::vec3 corners[shell::kSeats] = {
        {-4.0f, -1.8f, 0.0f}, {4.0f, -1.8f, 0.0f}, {-4.0f, 1.8f, 0.0f}, {4.0f, 1.8f, 0.0f}};
    figure->GetTransform().SetPosition(corners[seat]);
    const glm::vec2 toMiddle = -glm::vec2(corners[seat]);
    figure->GetTransform().SetEulerAngles({0.0f, 0.0f, glm::degrees(std::atan2(-toMiddle.x, toMiddle.y))});
}

}  // namespace

WorldRect SnowBallIce() {
    return {-kHalfWidth, -kHalfHeight, kHalfWidth, kHalfHeight};
}

void BuildSnowBallScene() {
    auto scene = BeginRoundScene<SnowBallGameController>(
        {.cameraPosition = {0.0f, 0.0f, -10.0f},
         .camera = {.orthographicSize = 5.4f, .background = engine::Color::FromBytes(36, 92, 146)},
         .music = "music_chase"});
    SnowBallGameController& controller = *scene.controller;
    BuildFloe();
    GameObject* botPoints = BuildBotPoints();
    AddSeatFigures(controller, [&](int seat, bool bot) {
        GameObject* figure = MakeSnowBallPlayer(seat, bot, controller, botPoints);
        Place(figure, seat);
        return figure;
    });
    FinishRoundScene(
        controller, {.titleKey = "SnowBallTitle", .hintKey = "SnowBallHint", .timed = false, .sticks = true});
}

}  // namespace minigames
