/*
 * Builds the magnet round in one pass: the shared scene and camera, the layer rule for held items,
 * the pools, the floor and spawn points, then a goal, a door and a light per seat, and last the
 * figures. Goals come before figures because each figure is handed its own goal and those of the
 * others. The seat positions derive from Corner, so the four sides mirror each other about the
 * middle. The controller receives doors and lights by seat number, and FinishRoundScene closes the
 * setup.
 */
#include "minigames/arena/magnet/MagnetScene.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/arena/magnet/MagnetBall.h"
#include "minigames/arena/magnet/MagnetFigures.h"
#include "minigames/arena/magnet/MagnetGameController.h"
#include "minigames/arena/magnet/MagnetPlayer.h"
#include "minigames/common/RoundScene.h"
#include "shell/camera/CameraShake.h"
#include "shell/seats/SeatFigure.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::GameObject;

// Half extents of the walled floor, shared by the walls and MagnetFloor. The inner deck of the
// MagnetArena drawing is 15.4 by 8.2, twice these numbers, so both have to change together.
constexpr float kHalfWidth = 7.7f;
constexpr float kHalfHeight = 4.1f;

// Each seat's side: Red bottom left, Blue bottom right, Green top left, Yellow top right, as the
// score pills sit; the goals keep clear of the pills.
glm::vec2 Corner(int seat) {
    // Odd or even picks the side and the lower or upper pair picks the height: seat 2 is even and
    // not below 2, which gives {-1, 1}, top left.
    return {seat % 2 == 0 ? -1.0f : 1.0f, seat < 2 ? -1.0f : 1.0f};
}

glm::vec3 GoalAt(int seat) {
    const glm::vec2 corner = Corner(seat);
    return {corner.x * 6.75f, corner.y * 2.0f, 0.0f};
}

// About 1.5 units from the goal's centre towards the middle: seat 0 starts at {-5.3, -2.3}, its
// goal is at {-6.75, -2.0}, so the start lies outside the door's radius of 1.
glm::vec3 StartOf(int seat) {
    const glm::vec2 corner = Corner(seat);
    return {corner.x * 5.3f, corner.y * 2.3f, 0.0f};
}

void BuildFloor() {
    GameObject* floor = GameObject::Create("Ground");
    floor->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "MagnetArena", .sortingLayer = "Background"});
    MakeArenaWalls("Walls", "Wall", {kHalfWidth, kHalfHeight});
}

// The door that shuts a seat's goal while nobody plays the seat.
GameObject* MakeDoor(int seat) {
    GameObject* door = GameObject::Create("Door" + std::string(shell::kSeatColours[seat]));
    door->SetTag("Wall");
    door->GetTransform().SetPosition(GoalAt(seat));
    door->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    // A little wider than the goal pad's 0.95 radius, so a closed goal is covered to its rim.
    door->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 1.0f});
    door->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "MagnetDoor", .sortingLayer = "Background", .sortingOrder = 4});
    return door;
}

// The seat's light beside its goal; it glows while the seat plays.
GameObject* MakeLight(int seat) {
    GameObject* light = GameObject::Create("Light" + std::string(shell::kSeatColours[seat]));
    const glm::vec2 corner = Corner(seat);
    light->GetTransform().SetPosition({corner.x * 7.25f, corner.y * 0.55f, 0.0f});
    auto* bulb = light->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "MagnetLamp", .sortingLayer = "Background", .sortingOrder = 3});
    shell::DressInSeatColour(*light, seat, {bulb});
    engine::AnimationClip pulse{.name = "LightPulse", .length = 1.2f, .wrapMode = engine::WrapMode::Loop};
    for (engine::AnimatedProperty axis :
         {engine::AnimatedProperty::ScaleX, engine::AnimatedProperty::ScaleY}) {
        pulse.Curve("", axis,
                    {{0.0f, 1.0f, engine::Interpolation::Smooth},
                     {0.6f, 1.15f, engine::Interpolation::Smooth},
                     {1.2f, 1.0f}});
    }
    light->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {pulse}, .autoplay = "LightPulse"});
    light->SetActive(false);
    return light;
}

std::vector<glm::vec3> SpawnPoints() {
    // Entry 0 is the middle; waves may also shift a point by one unit down and left, which still
    // keeps clear of the goals.
    std::vector<glm::vec3> points = {{0.0f, 0.0f, 0.0f}};
    // Six columns by three rows give 18 points after the middle, as many as kMagnet.openingItems,
    // which take one point each from entry 1 on. When shifted, the lowest left point {-4.5, -2.2}
    // becomes {-5.5, -3.2}, still 1.7 units from the goal's centre.
    for (float y : {-2.2f, 0.0f, 2.2f}) {
        for (float x : {-4.5f, -2.7f, -0.9f, 0.9f, 2.7f, 4.5f}) {
            points.push_back({x, y, 0.0f});
        }
    }
    return points;
}

}  // namespace

WorldRect MagnetFloor() {
    return {-kHalfWidth, -kHalfHeight, kHalfWidth, kHalfHeight};
}

void BuildMagnetScene() {
    auto scene = BeginRoundScene<MagnetGameController>(
        {.cameraPosition = {0.0f, 0.3f, -10.0f},
         .camera = {.orthographicSize = 5.6f, .background = engine::Color::FromBytes(36, 40, 54)},
         .music = "music_funky"});
    MagnetGameController& controller = *scene.controller;
    auto* shake = scene.camera->AddComponent<shell::CameraShake>();

    // A carried item floats over the figures instead of pushing them about.
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        engine::Physics2D::IgnoreLayerCollision(kHeldItemLayer, kMagnetPlayerLayerBase + seat);
    }

    AddPool(
        *scene.pools, "MagnetBall1", [] { return MakeMagnetItem("MagnetBall1"); }, 24);
    AddPool(
        *scene.pools, "MagnetBall2", [] { return MakeMagnetItem("MagnetBall2"); }, 14);
    AddPool(
        *scene.pools, "MagnetBomb", [] { return MakeMagnetItem("MagnetBomb"); }, 14);
    // This pool holds the flash of a spawning item; the seat lamps of MakeLight are not pooled.
    AddPool(*scene.pools, "MagnetLight", MakeSpawnFlash, 20);
    AddPool(*scene.pools, "Explosion", MakeBombBlast, 4);

    BuildFloor();
    controller.SpawnPos = SpawnPoints();
    controller.CheckSceneData();

    std::vector<GameObject*> goals;
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        GameObject* goal = MakeMagnetGoal(seat, controller, *shake);
        goal->GetTransform().SetPosition(GoalAt(seat));
        goals.push_back(goal);
        controller.CloseDoors[seat] = MakeDoor(seat);
        controller.PlayerLights[seat] = MakeLight(seat);
    }

    // The builder captures goals by reference, so it may only run while BuildMagnetScene is still
    // running.
    AddSeatFigures(controller, [&](int seat, bool bot) {
        GameObject* figure = MakeMagnetPlayer(seat, bot);
        figure->GetTransform().SetPosition(StartOf(seat));
        const glm::vec2 toMiddle = -glm::vec2(StartOf(seat));
        // atan2 gives the angle from +x towards the middle. A person's drawing looks along +y and
        // so turns back by 90 degrees, while a bot takes the angle as it is. Seat 0 looks along
        // {5.3, 2.3}, about 23.5 degrees, so a bot gets 23.5 and a person -66.5.
        const float facing = glm::degrees(std::atan2(toMiddle.y, toMiddle.x)) - (bot ? 0.0f : 90.0f);
        figure->GetTransform().SetEulerAngles({0.0f, 0.0f, facing});
        auto* player = figure->GetComponent<MagnetPlayer>();
        player->HomeObject = goals[static_cast<size_t>(seat)];
        for (int other = 0; other < shell::kSeats; ++other) {
            if (other != seat) {
                player->OtherHomes.emplace_back(goals[static_cast<size_t>(other)]);
            }
        }
        return figure;
    });
    FinishRoundScene(controller, {.titleKey = "MagnetTitle", .hintKey = "MagnetHint"});
}

}  // namespace minigames
