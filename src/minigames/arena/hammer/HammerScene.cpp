/*
 * Puts the hammer round together: the fenced meadow, a grid of mushroom spots, the object pools
 * and a figure for each seat. BuildHammerScene runs the steps in a needed order. The spawner comes
 * before the mushroom pools, whose makers hand its pointer to each mushroom, and it stays switched
 * off until the controller's start signal. The pool names must match the keys the scripts ask for.
 */
#include "minigames/arena/hammer/HammerScene.h"

#include <cmath>
#include <string>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/arena/hammer/HammerFigures.h"
#include "minigames/arena/hammer/HammerGameController.h"
#include "minigames/arena/hammer/MashroomSpawner.h"
#include "minigames/common/RoundScene.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::GameObject;

// Half sizes around the origin, giving a ground of 15.4 by 8.2. The fence and HammerGround both
// use them, so the reported ground matches the walls.
constexpr float kHalfWidth = 7.7f;
constexpr float kHalfHeight = 4.1f;
// Four columns by three rows make 12 spots, which is also the size of each mushroom pool.
constexpr int kColumns = 4;
constexpr int kRows = 3;

void BuildMeadow() {
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "HammerMeadow", .sortingLayer = "Background"});
    MakeArenaWalls("Fence", "", {kHalfWidth, kHalfHeight});
}

// The spawn points on a grid, each over a hole in the grass; their names are unique.
MashroomSpawner* BuildSpawner() {
    GameObject* spawnerObject = GameObject::Create("MashroomSpawner");
    auto* spawner = spawnerObject->AddComponent<MashroomSpawner>();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // The columns stand at x = -5.4, -1.8, 1.8 and 5.4, the rows at y = -2.6, 0 and 2.6,
            // so the grid is centred on the origin.
            const float x = -5.4f + 3.6f * static_cast<float>(column);
            const float y = -2.6f + 2.6f * static_cast<float>(row);
            // Numbered from 1, row by row: row 1, column 2 gives 1 * 4 + 2 + 1, so "Point7".
            const std::string name = "Point" + std::to_string(row * kColumns + column + 1);
            GameObject* hole = GameObject::Create(name + "Hole");
            hole->GetTransform().SetPosition({x, y, 0.0f});
            hole->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
                .sprite = "MushroomHole", .sortingLayer = "Background", .sortingOrder = 2});
            GameObject* point = GameObject::Create(name);
            point->GetTransform().SetPosition({x, y, 0.0f});
            spawner->SpawnPosition.emplace_back(point);
        }
    }
    // Switched off only after its points are filled in; OnStartSignal turns it on, so no mushroom
    // appears before play begins.
    spawnerObject->SetActive(false);
    return spawner;
}

// Where each seat starts: between the mushroom spots near the four corners, facing the middle.
void Place(GameObject* figure, int seat, bool bot) {
    // Each start is the middle of four spots: x = -3.6 lies halfway between -5.4 and -1.8, y =
    // -1.3 halfway between -2.6 and 0.
    const glm::vec3 corners[shell::kSeats] = {
        {-3.6f, -1.3f, 0.0f}, {3.6f, -1.3f, 0.0f}, {-3.6f, 1.3f, 0.0f}, {3.6f, 1.3f, 0.0f}};
    figure->GetTransform().SetPosition(corners[seat]);
    const glm::vec2 toMiddle = -glm::vec2(corners[seat]);
    // A person faces along the up axis and so needs 90 degrees less than a bot. Seat 0 looks along
    // (3.6, 1.3), about 20 degrees: a bot gets 20, a person -70.
    const float facing = glm::degrees(std::atan2(toMiddle.y, toMiddle.x)) - (bot ? 0.0f : 90.0f);
    figure->GetTransform().SetEulerAngles({0.0f, 0.0f, facing});
}

}  // namespace

WorldRect HammerGround() {
    return {-kHalfWidth, -kHalfHeight, kHalfWidth, kHalfHeight};
}

void BuildHammerScene() {
    auto scene = BeginRoundScene<HammerGameController>(
        {.cameraPosition = {0.0f, 0.3f, -10.0f},
         .camera = {.orthographicSize = 5.6f, .background = engine::Color::FromBytes(64, 110, 50)},
         .music = "music_funky"});
    HammerGameController& controller = *scene.controller;
    BuildMeadow();
    MashroomSpawner* spawner = BuildSpawner();
    // The controller switches this object on through its reference when the round starts.
    controller.MushroomSpawner = &spawner->GetGameObject();

    // Enough of each kind for every spot, so a standing mushroom is never taken over.
    const int spots = kColumns * kRows;
    AddPool(
        *scene.pools, MashroomSpawner::kPlainPool, [spawner] { return MakeMushroom(false, *spawner); },
        spots);
    AddPool(
        *scene.pools, MashroomSpawner::kGoldPool, [spawner] { return MakeMushroom(true, *spawner); }, spots);
    // Sparks, puffs and labels are short-lived, so six of each are made here instead of one for
    // every spot.
    AddPool(*scene.pools, "HitEffect", MakeHitEffect, 6);
    AddPool(*scene.pools, "Smoke", MakePuff, 6);
    AddPool(
        *scene.pools, kPlainLabelPool, [] { return MakePointsLabel(false); }, 6);
    AddPool(
        *scene.pools, kGoldLabelPool, [] { return MakePointsLabel(true); }, 6);
    // Two hammer heads that meet strike nobody.
    engine::Physics2D::IgnoreLayerCollision(kHammerHeadLayer, kHammerHeadLayer);

    AddSeatFigures(controller, [&](int seat, bool bot) {
        GameObject* figure = MakeHammerPlayer(seat, bot);
        // The facing depends on the same bot flag the figure was built with; a different value
        // would turn it a quarter away from the middle.
        Place(figure, seat, bot);
        return figure;
    });
    FinishRoundScene(
        controller,
        {.titleKey = "HammerTitle", .hintKey = "HammerHint", .tutorialTextKey = "HammerTutorialText"});
}

}  // namespace minigames
