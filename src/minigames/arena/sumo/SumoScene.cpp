/*
 * Builds both sumo scenes along one path that differs only in the map file. BuildSumo reads the
 * map, begins the round, lays the ring, the optional centre piece and the spawners, and then seats
 * the wrestlers. The seat callback stores each SumoPlayer by seat number, and the last loop uses
 * that array to tie the buttons to them.
 */
#include "minigames/arena/sumo/SumoScene.h"

#include <cmath>
#include <string>

#include "engine/input/SeatButton.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/arena/sumo/SumoFigures.h"
#include "minigames/arena/sumo/SumoGameController.h"
#include "minigames/arena/sumo/SumoMap.h"
#include "minigames/arena/sumo/SumoPlayer.h"
#include "minigames/common/RoundScene.h"
#include "minigames/common/WaterSpawner.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::GameObject;

// The ring's drawing is made for the shipped radius; a map with another one scales it.
void BuildRing(const SumoMap& map) {
    // The two drawings have different radii, so the divisor follows the liquid: a water ring of
    // radius 2.7 is drawn at 2.7 / 3.6 = 0.75 of its size.
    const float drawn = map.oxide ? 3.4f : 3.6f;
    GameObject* ring = GameObject::Create("Ground");
    ring->SetTag("Ground");
    ring->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = map.oxide ? "SumoRingOxide" : "SumoRingWater",
                                  .scale = glm::vec2(map.ringRadius / drawn),
                                  .sortingLayer = "Background"});
    // A trigger lets wrestlers stand inside it. SumoPlayer falls on leaving a collider tagged
    // "Ground", so this circle, not the drawing, is the real edge.
    ring->AddComponent<engine::CircleCollider2D>(
        engine::CircleColliderDef{.radius = map.ringRadius, .isTrigger = true});
}

void BuildSpawners(const SumoMap& map) {
    for (const SumoMap::Spawner& def : map.spawners) {
        GameObject* object = GameObject::Create("WaterSpawner");
        object->GetTransform().SetPosition({def.x, 0.0f, 0.0f});
        // Hazards travel against their right axis, so 0 sends them left and 180 sends them right.
        object->GetTransform().SetEulerAngles({0.0f, 0.0f, def.rotation});
        auto* spawner = object->AddComponent<WaterSpawner>();
        spawner->hazard = HazardTemplate(map.oxide, def.speed, def.life);
        // Only y is spread; hazards start on the spawner's own x.
        spawner->spawnValues = {0.0f, def.height, 0.0f};
        spawner->hazardCount = def.count;
        spawner->startWait = def.startWait;
        spawner->spawnWait = def.spawnWait;
        spawner->waveWait = def.waveWait;
    }
}

// The wrestlers start on the four diagonals, half-way out, facing the middle.
void Place(GameObject* figure, int seat, float radius) {
    const float angles[shell::kSeats] = {225.0f, 315.0f, 135.0f, 45.0f};
    const float angle = glm::radians(angles[seat]);
    const glm::vec3 at(std::cos(angle) * radius * 0.6f, std::sin(angle) * radius * 0.6f, 0.0f);
    figure->GetTransform().SetPosition(at);
    // The angle turns the up axis towards the origin. With radius 3.6, seat 0 at 225 degrees
    // stands at about (-1.53, -1.53); atan2(-1.53, 1.53) is -45 degrees, which points up and to
    // the right, at the middle.
    figure->GetTransform().SetEulerAngles({0.0f, 0.0f, glm::degrees(std::atan2(at.x, -at.y))});
}

void BuildSumo(const std::string& file) {
    const SumoMap map = ReadSumoMap(file);
    auto scene = BeginRoundScene<SumoGameController>(
        {.cameraPosition = {0.0f, 0.0f, -10.0f},
         .camera = {.orthographicSize = 5.2f,
                    .background = map.oxide ? engine::Color::FromBytes(96, 176, 36)
                                            : engine::Color::FromBytes(52, 130, 200)},
         .music = "music_tense"});
    SumoGameController& controller = *scene.controller;
    BuildRing(map);
    if (map.centrePiece) {
        MakeCentrePiece();
    }
    BuildSpawners(map);
    std::array<SumoPlayer*, shell::kSeats> players{};
    AddSeatFigures(controller, [&](int seat, bool bot) {
        GameObject* figure = MakeSumoPlayer(seat, map.oxide, controller);
        Place(figure, seat, map.ringRadius);
        players[static_cast<size_t>(seat)] = figure->GetComponent<SumoPlayer>();
        (void)bot;
        return figure;
    });
    FinishRoundScene(controller,
                     {.titleKey = "SumoTitle", .hintKey = "SumoHint", .timed = false, .sticks = false});
    // Each seat's one button: held thrusts, let go spins.
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        // A seat without a valid button, or whose button has no SeatButton, is skipped.
        if (auto* button = controller.Buttons[seat].IsValid()
                               ? controller.Buttons[seat]->GetComponent<engine::SeatButton>()
                               : nullptr) {
            SumoPlayer* player = players[static_cast<size_t>(seat)];
            // The pointer is captured by value because the local variable ends with this pass of
            // the loop.
            button->onPress.emplace_back([player] { player->PressButton(); });
            button->onRelease.emplace_back([player] { player->ButtonUp(); });
        }
    }
}

}  // namespace

void BuildSumoScene() {
    BuildSumo("sumo.json");
}

void BuildSumo2Scene() {
    BuildSumo("sumo2.json");
}

// An area 18 wide and 13 high, centred on the ring. A spawner's default x of -9.5 lies just
// outside it.
WorldRect SumoWaters() {
    return {-9.0f, -6.5f, 9.0f, 6.5f};
}

}  // namespace minigames
