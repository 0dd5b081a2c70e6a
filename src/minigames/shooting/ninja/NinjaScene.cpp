/*
 * Builds both arenas with one function, where the level2 flag picks the look and adds sabers,
 * ships and crates. The order matters: the round scene gives the controller and pools, then come
 * the arena and its items, then the fighters, and last the screens, whose canvas holds the health
 * bars handed back to those fighters. Walls, camera and crates are all placed from the same floor
 * and half-size constants.
 */
#include "minigames/shooting/ninja/NinjaScene.h"

#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/NinjaAmmoSpawner.h"
#include "minigames/common/RoundScene.h"
#include "minigames/common/SeatHealthBars.h"
#include "minigames/shooting/ninja/NinjaFigures.h"
#include "minigames/shooting/ninja/NinjaGameController.h"
#include "minigames/shooting/ninja/NinjaScript.h"
#include "minigames/shooting/ninja/SpaceShipSpawner.h"
#include "shell/round/SurvivorPills.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::GameObject;

constexpr float kHalfWidth = 8.6f;
constexpr float kHalfHeight = 4.6f;
// The top of the floor drawn in both backdrops is at this height too, so the drawings must move
// along with it.
constexpr float kFloor = -3.8f;

// Indexed by seat. A seat's person and bot share a spot: left, right, then two nearer the middle
// and higher up.
glm::vec2 StartOf(int seat) {
    const glm::vec2 spots[shell::kSeats] = {{-6.0f, 0.8f}, {6.0f, 0.8f}, {-2.2f, 1.6f}, {2.2f, 1.6f}};
    return spots[seat];
}

void BuildItems() {
    GameObject* spawnerObject = GameObject::Create("AmmoSpawner");
    auto* spawner = spawnerObject->AddComponent<NinjaAmmoSpawner>();
    GameObject* points = GameObject::Create("SpawnPoints", spawnerObject);
    const glm::vec2 spots[] = {{-6.5f, -2.4f}, {6.5f, -2.4f}, {-3.5f, 0.2f}, {3.5f, 0.2f},   {0.0f, -2.6f},
                               {0.0f, 2.4f},   {-5.0f, 2.6f}, {5.0f, 2.6f},  {-2.0f, -1.2f}, {2.0f, -1.2f}};
    int index = 0;
    for (const glm::vec2& spot : spots) {
        // The index is raised before use, so the names run from Point1 to Point10.
        GameObject* point = GameObject::Create("Point" + std::to_string(++index), points);
        point->GetTransform().SetPosition({spot, 0.0f});
    }
    spawner->SpawnPoints = points;
    spawner->Shuriken = ShurikenItemTemplate();
    spawner->Health = NinjaHealthTemplate();
    spawner->NinjaGamePrefab = {NinjaHealthTemplate()};
}

void BuildNinjaArena(bool level2) {
    auto scene = BeginRoundScene<NinjaGameController>(
        {.cameraPosition = {0.0f, kFloor + kHalfHeight, -10.0f},
         .camera = {.orthographicSize = HalfHeightClearOfHud(kHalfHeight),
                    .background =
                        level2 ? engine::Color::FromBytes(14, 12, 30) : engine::Color::FromBytes(34, 40, 80)},
         .music = level2 ? "music_tense" : "music_chase"});
    NinjaGameController& controller = *scene.controller;
    controller.IsLevel2 = level2;
    // The pool is keyed by the spark's name. NinjaPart::Star looks it up by its template's name
    // and instantiates a spark if it finds no such pool.
    AddPool(*scene.pools, kSparkName, MakePooledSpark, kNinja.sparkPool);
    controller.LightSaberSound = engine::AudioClips::Get("powerup");
    // This has no effect on the fighters at first: their bodies have a gravity scale of 0 until
    // the controller starts the round.
    engine::Physics2D::SetGravity({0.0f, kNinja.gravity});
    // The fighters are never fast against the thick walls, so nothing is swept; their joints hold
    // with fewer solver passes than the default.
    engine::Physics2D::SetSolver({.velocityIterations = kNinja.velocityPasses,
                                  .positionIterations = kNinja.positionPasses,
                                  .sweeping = false});
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        // Seat 2, for example, uses layer 12. Thrown shurikens take their fighter's layer, so they
        // pass through the one who threw them as well.
        engine::Physics2D::IgnoreLayerCollision(kNinjaLayerBase + seat, kNinjaLayerBase + seat);
    }
    GameObject* backdrop = GameObject::Create("Backdrop");
    backdrop->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = level2 ? "NinjaDeck" : "NinjaDojo", .sortingLayer = "Background"});
    // The walls are built around the origin and then raised by -3.8 + 4.6 = 0.8, which puts the
    // floor at -3.8 and the ceiling at 5.4. The camera is centred on the same height.
    GameObject* walls =
        MakeThickArenaWalls("Walls", "Ground", {kHalfWidth, kHalfHeight}, kNinja.wallThickness);
    walls->GetTransform().SetPosition({0.0f, kFloor + kHalfHeight, 0.0f});
    BuildItems();
    if (level2) {
        GameObject* ships = GameObject::Create("SpaceShipSpawner");
        ships->GetTransform().SetPosition({-11.5f, 3.6f, 0.0f});
        // Two heights for ships to start from, at x -11.5, which is 2.9 units outside the arena's
        // left edge at -8.6.
        for (float height : {2.6f, 4.2f}) {
            GameObject* point = GameObject::Create("ShipPoint", ships);
            point->GetTransform().SetPosition({-11.5f, height, 0.0f});
        }
        ships->AddComponent<SpaceShipSpawner>()->SpaceShipPrefab = {SpaceShipTemplate()};
        // Cargo either side of the middle, clear of the item points, for cover until a laser or
        // its time takes it.
        const float low = kFloor + 0.5f * kNinja.boxSize;
        // Positions are crate centres, hence the half size in low. With a size of 1 the left pair
        // would stand at -3.3 and -2.3, one resting on the other, and the single right crate at
        // -3.3.
        for (const glm::vec2 at :
             {glm::vec2(-3.8f, low), glm::vec2(-3.8f, low + kNinja.boxSize), glm::vec2(3.8f, low)}) {
            MakeCrate(at);
        }
    }
    AddSeatFigures(controller,
                   [&](int seat, bool bot) { return MakeNinja(seat, bot, level2, StartOf(seat)); });
    // Has to follow AddSeatFigures, since the figure is used here without a check.
    controller.RedNinja = controller.Player[0]->GetComponent<NinjaScript>();
    const shell::RoundScreens screens = FinishRoundScene(
        controller,
        {.titleKey = level2 ? "NinjaTitle2" : "NinjaTitle", .hintKey = "NinjaHint", .timed = false});
    shell::BuildSurvivorPills(screens.canvas, controller);
    const auto fills = BuildSeatHealthBars(controller, screens.canvas);
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        // Seat 0 has no bot, so the bots' array is one shorter: seat 1's bot is at index 0. A
        // seat's person and bot are given the same bar, as they stand for the same seat.
        for (const engine::ObjectRef& figure :
             {controller.Player[static_cast<size_t>(seat)],
              seat > 0 ? controller.AiPlayer[static_cast<size_t>(seat - 1)] : engine::ObjectRef()}) {
            if (figure.IsValid()) {
                figure->GetComponent<NinjaScript>()->HealthBar = fills[static_cast<size_t>(seat)];
            }
        }
    }
}

}  // namespace

WorldRect NinjaGround() {
    // Works out as x from -8.6 to 8.6 and y from -3.8 to 5.4, the same box the walls enclose.
    return {-kHalfWidth, kFloor, kHalfWidth, kFloor + 2.0f * kHalfHeight};
}

void BuildNinjaScene() {
    BuildNinjaArena(false);
}

void BuildNinjaScene2() {
    BuildNinjaArena(true);
}

}  // namespace minigames
