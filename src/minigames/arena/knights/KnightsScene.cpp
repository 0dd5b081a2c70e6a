/*
 * Builds the whole round in order: camera and controller, the balloon controller with its sounds
 * and spawn points, the pools, the arena, then the knights. The balloon controller sits on the
 * camera object and is made early because each knight is given a reference to it. The same half
 * sizes place the walls and answer KnightsGround, so both describe one field.
 */
#include "minigames/arena/knights/KnightsScene.h"

#include <cmath>

#include "engine/audio/AudioClips.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/arena/knights/BallonsController.h"
#include "minigames/arena/knights/KnightsFigures.h"
#include "minigames/arena/knights/KnightsGameController.h"
#include "minigames/common/RoundScene.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::GameObject;

// Half the playing field, 15.4 by 8.2 in all. Its edge lies 0.2 inside the fence drawn at 7.9 and
// 4.3.
constexpr float kHalfWidth = 7.7f;
constexpr float kHalfHeight = 4.1f;

void BuildArena() {
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "KnightsArena", .sortingLayer = "Background"});
    engine::Physics2D::SetSolver({.velocityIterations = kKnights.velocityPasses,
                                  .positionIterations = kKnights.positionPasses,
                                  .sweeping = false});
    MakeThickArenaWalls("Walls", "Track1", {kHalfWidth, kHalfHeight}, kKnights.wallThickness);
    // Pennants in the seat colours along the stands.
    const engine::Color pennants[] = {
        engine::Color::FromBytes(235, 60, 60), engine::Color::FromBytes(50, 150, 240),
        engine::Color::FromBytes(70, 200, 90), engine::Color::FromBytes(250, 210, 40)};
    // Eight pennants above and eight below, from x -7.5 to 7.5 in steps of about 2.14. As eight is
    // twice the four colours, both rows show the same order.
    for (int i = 0; i < 16; ++i) {
        GameObject* pennant = GameObject::Create("Pennant", ground);
        const float x = -7.5f + static_cast<float>(i % 8) * (15.0f / 7.0f);
        pennant->GetTransform().SetLocalPosition({x, i < 8 ? 4.85f : -4.85f, 0.0f});
        pennant->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
            .sprite = "Pennant", .color = pennants[i % 4], .sortingLayer = "Background", .sortingOrder = 1});
    }
}

// Gives eight places, four columns by two rows, all well inside the walls.
std::vector<glm::vec3> SpawnPoints() {
    std::vector<glm::vec3> points;
    for (float x : {-5.5f, -2.0f, 2.0f, 5.5f}) {
        for (float y : {-2.3f, 2.3f}) {
            points.push_back({x, y, 0.0f});
        }
    }
    return points;
}

// Where each seat's knight starts: the four corners of the ground, facing the middle.
glm::vec3 StartOf(int seat) {
    const glm::vec3 corners[shell::kSeats] = {
        {-6.0f, -3.0f, 0.0f}, {6.0f, -3.0f, 0.0f}, {-6.0f, 3.0f, 0.0f}, {6.0f, 3.0f, 0.0f}};
    return corners[seat];
}

// Turns the knight towards the origin. A person's drawing points along its up axis, hence the 90
// degrees taken off: from (-6, -3) the way to the middle is about 26.6 degrees, so a bot is set to
// 26.6 and a person to -63.4.
void Place(GameObject* knight, int seat, bool bot) {
    knight->GetTransform().SetPosition(StartOf(seat));
    const glm::vec2 toMiddle = -glm::vec2(StartOf(seat));
    const float facing = glm::degrees(std::atan2(toMiddle.y, toMiddle.x)) - (bot ? 0.0f : 90.0f);
    knight->GetTransform().SetEulerAngles({0.0f, 0.0f, facing});
}

}  // namespace

WorldRect KnightsGround() {
    return {-kHalfWidth, -kHalfHeight, kHalfWidth, kHalfHeight};
}

void BuildKnightsScene() {
    auto scene = BeginRoundScene<KnightsGameController>(
        {.cameraPosition = {0.0f, 0.3f, -10.0f},
         .camera = {.orthographicSize = 5.6f, .background = engine::Color::FromBytes(88, 150, 70)}});
    KnightsGameController& controller = *scene.controller;
    auto* balloons = scene.camera->AddComponent<BallonsController>();
    controller.BallonsController = balloons;

    balloons->SpawnPos = SpawnPoints();
    balloons->Source =
        scene.camera->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.6f});
    balloons->TimerSource = scene.camera->AddComponent<engine::AudioSource>();
    balloons->SpawnSound = {engine::AudioClips::Get("open"), engine::AudioClips::Get("tick")};
    balloons->Bonussound = engine::AudioClips::Get("powerup");
    balloons->TimerSound = engine::AudioClips::Get("beep");

    for (int seat = 0; seat < shell::kSeats; ++seat) {
        // Three balloons for each of the four colours, twelve in all. The seat is captured by
        // value, so the maker does not depend on the loop variable.
        AddPool(
            *scene.pools, kBalloonPools[seat], [seat] { return MakeBalloon(seat); },
            kKnights.balloonsPerColour);
    }
    AddPool(
        *scene.pools, "BalloonBonus", [] { return MakeBalloon(-1); }, 1);
    // KnightsPlayer::Pop asks for "Smoke" and "Text" by these names, so they must change together.
    AddPool(*scene.pools, "Smoke", MakeSmoke, 6);
    AddPool(*scene.pools, "Text", MakeScoreLabel, 6);

    BuildArena();

    // Each figure is placed as soon as it is made, because its starting angle depends on whether
    // it is a bot.
    AddSeatFigures(controller, [&](int seat, bool bot) {
        GameObject* knight = MakeKnight(seat, bot, controller, *balloons);
        Place(knight, seat, bot);
        return knight;
    });
    FinishRoundScene(controller, {.titleKey = "KnightsTitle", .hintKey = "KnightsHint"});
}

}  // namespace minigames
