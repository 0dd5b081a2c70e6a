/*
 * Builds the two rocket arenas from their map files. BuildRocketArena reads the map, begins the
 * round scene, lays out walls, spawners and mummies, seats the figures and finally adds the
 * screens. The controller is the meeting point: spawners and figures are stored on it, and the
 * health bars are wired from it at the end. Tags and layers set here decide how rockets react to
 * what they touch.
 */
#include "minigames/shooting/rocket/RocketScene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/AmmoSpawner.h"
#include "minigames/common/BoxSpawner.h"
#include "minigames/common/RoundScene.h"
#include "minigames/common/SeatHealthBars.h"
#include "minigames/shooting/rocket/RocketFigures.h"
#include "minigames/shooting/rocket/RocketGameController.h"
#include "minigames/shooting/rocket/RocketMap.h"
#include "minigames/shooting/rocket/RocketPlayer.h"
#include "shell/camera/CameraShake.h"
#include "shell/round/SurvivorPills.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::GameObject;

// Where each seat starts: the four corners, facing the middle.
glm::vec3 StartOf(int seat) {
    // The order is bottom left, bottom right, top left, top right. The seat indexes the array
    // directly, so it must lie within 0 to 3.
    const glm::vec3 corners[shell::kSeats] = {
        {-7.4f, -3.5f, 0.0f}, {7.4f, -3.5f, 0.0f}, {-7.4f, 3.5f, 0.0f}, {7.4f, 3.5f, 0.0f}};
    return corners[seat];
}

void BuildArena(const RocketMap& map) {
    GameObject* floor = GameObject::Create("Floor");
    floor->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = map.floor, .sortingLayer = "Background"});
    // The outer walls carry the "Ground" tag, so rockets bounce off them, and an audio source,
    // because a bouncing rocket plays its sound through the wall it hits.
    GameObject* edge = MakeArenaWalls("Walls", "Ground", {kRocketHalfWidth, kRocketHalfHeight});
    edge->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.5f});
    int index = 0;
    for (const RocketMap::Wall& wall : map.walls) {
        GameObject* block = GameObject::Create("Wall" + std::to_string(++index));
        // RocketPrefabScript reads this tag: "Ground" reflects the rocket and "Line2" makes it
        // explode.
        block->SetTag(wall.bounces ? "Ground" : "Line2");
        block->GetTransform().SetPosition({wall.at, 0.0f});
        block->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
        block->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{.size = wall.size});
        block->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.5f});
        // The wall sprites are drawn one unit square, so using the wall's size as the scale makes
        // the picture match the collider.
        block->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
            .sprite = wall.bounces ? "RocketWall" : "RocketPillar", .scale = wall.size, .sortingOrder = 5});
    }
}

// Turns map points into empty child objects, since the spawners take their places from a parent
// object. An empty list still yields a valid root with no children.
GameObject* PointsUnder(GameObject* spawner, const std::vector<glm::vec2>& points) {
    GameObject* root = GameObject::Create("SpawnPoints", spawner);
    int index = 0;
    for (const glm::vec2& point : points) {
        GameObject* spot = GameObject::Create("Point" + std::to_string(++index), root);
        spot->GetTransform().SetPosition({point, 0.0f});
    }
    return root;
}

void BuildSpawners(RocketGameController& controller, const RocketMap& map) {
    GameObject* ammo = GameObject::Create("AmmoSpawner");
    auto* pickups = ammo->AddComponent<AmmoSpawner>();
    pickups->SpawnPoints = PointsUnder(ammo, map.ammoPoints);
    pickups->Rocket = RocketPickupTemplate();
    pickups->Health = HealthPackTemplate();
    // Left inactive and handed to the controller, as is the crate spawner below.
    ammo->SetActive(false);
    controller.AmmoSpawner = ammo;

    GameObject* boxes = GameObject::Create("BoxSpawner");
    auto* crates = boxes->AddComponent<BoxSpawner>();
    crates->SpawnPoints = PointsUnder(boxes, map.cratePoints);
    crates->Box = CrateTemplate(false, false);
    crates->TNT = CrateTemplate(true, false);
    crates->Nitro = CrateTemplate(false, true);
    boxes->SetActive(false);
    controller.BoxSpawner = boxes;
}

// Both figures of a seat, person and bot, fill its bar.
void WireHealthBars(RocketGameController& controller, GameObject* canvas) {
    const auto fills = BuildSeatHealthBars(controller, canvas);
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        // Seat 0 has no bot, so bots are stored one place lower: seat 2 pairs Player[2] with
        // AiPlayer[1]. Seat 0 gets an empty reference instead, which the validity check skips.
        for (const engine::ObjectRef& figure :
             {controller.Player[static_cast<size_t>(seat)],
              seat > 0 ? controller.AiPlayer[static_cast<size_t>(seat - 1)] : engine::ObjectRef()}) {
            if (figure.IsValid()) {
                figure->GetComponent<RocketPlayer>()->HealthBar = fills[static_cast<size_t>(seat)];
            }
        }
    }
}

void BuildRocketArena(const char* mapFile, const char* titleKey, engine::Color background,
                      const char* music) {
    // The map is read first because the floor, walls, spawn points and mummies all come from it.
    const RocketMap map = ReadRocketMap(mapFile);
    auto scene = BeginRoundScene<RocketGameController>(
        {.cameraPosition = {0.0f, 0.0f, -10.0f},
         .camera = {.orthographicSize = HalfHeightClearOfHud(kRocketHalfHeight), .background = background},
         .music = music});
    RocketGameController& controller = *scene.controller;
    scene.camera->AddComponent<shell::CameraShake>();
    // Shots pass through pickups and through each other, so neither can stop a rocket in flight.
    engine::Physics2D::IgnoreLayerCollision(kRocketShotLayer, kRocketPickupLayer);
    engine::Physics2D::IgnoreLayerCollision(kRocketShotLayer, kRocketShotLayer);
    BuildArena(map);
    BuildSpawners(controller, map);
    for (size_t i = 0; i < map.mummies.size(); ++i) {
        // Mummies are numbered from 1, while the map list counts from 0.
        MakeMummy(map.mummies[i], static_cast<int>(i) + 1);
    }
    AddSeatFigures(controller, [&](int seat, bool bot) {
        GameObject* figure = MakeRocketFigure(seat, bot);
        figure->GetTransform().SetPosition(StartOf(seat));
        const glm::vec2 toMiddle = -glm::vec2(StartOf(seat));
        // A bot faces along its right axis and a person along the up axis, hence the 90 degrees
        // taken off for a person. Seat 0 at (-7.4, -3.5) looks along (7.4, 3.5), about 25 degrees:
        // a bot is turned to 25 and a person to -65.
        const float facing = glm::degrees(std::atan2(toMiddle.y, toMiddle.x)) - (bot ? 0.0f : 90.0f);
        figure->GetTransform().SetEulerAngles({0.0f, 0.0f, facing});
        return figure;
    });
    const shell::RoundScreens screens =
        FinishRoundScene(controller, {.titleKey = titleKey,
                                      .hintKey = "RocketHint",
                                      .timed = false,
                                      .tutorialTextKey = "RocketTutorialText"});
    shell::BuildSurvivorPills(screens.canvas, controller);
    // Runs last, as it needs both the figures stored on the controller and the canvas made with
    // the screens.
    WireHealthBars(controller, screens.canvas);
}

}  // namespace

// The playing area is centred on the origin and measures 16.8 by 8.8 units.
WorldRect RocketGround() {
    return {-kRocketHalfWidth, -kRocketHalfHeight, kRocketHalfWidth, kRocketHalfHeight};
}

// The two scenes differ in map file, title, background colour and music; the rest of the build is
// shared.
void BuildRocketScene() {
    BuildRocketArena("RocketGame.json", "RocketTitle", engine::Color::FromBytes(70, 74, 80), "music_chase");
}

void BuildRocketScene2() {
    BuildRocketArena("RocketGame2.json", "RocketTitle2", engine::Color::FromBytes(90, 60, 36), "music_tense");
}

}  // namespace minigames
