/*
 * Assembles the plane round's scene. BuildPlaneScene opens the round scene, fills the pools that
 * the guns and the target spawner draw from by name, adds the backdrop, walls and spawners, then
 * places the seats' planes and finishes the scene with its texts. The names given to AddPool must
 * match those used at the spawns, "Boolet" and kTargetPools among them.
 */
#include "minigames/shooting/plane/PlaneScene.h"

#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/RoundScene.h"
#include "minigames/shooting/plane/HazardSpawner.h"
#include "minigames/shooting/plane/PlaneFigures.h"
#include "minigames/shooting/plane/PlaneGameController.h"
#include "minigames/shooting/plane/PlaneGameSpawner.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::GameObject;

// Half the size of the flying area about the origin; the walls and PlaneSky both use it, so they
// agree.
constexpr float kHalfWidth = 7.7f;
constexpr float kHalfHeight = 4.1f;
constexpr float kSpawnX = 10.0f;  // just off the right of the screen
constexpr float kSpawnBand = 3.4f;

void BuildSky() {
    GameObject* sea = GameObject::Create("Sea");
    sea->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "PlaneSea", .sortingLayer = "Background"});
    const glm::vec3 clouds[] = {
        {-4.5f, 1.2f, 0.0f}, {1.5f, 3.0f, 0.0f}, {4.8f, -1.0f, 0.0f}, {-1.5f, -3.2f, 0.0f}};
    // The clouds are children of the sea, placed relative to it, and their order of 2 lifts them
    // above it within the shared Background layer.
    for (const glm::vec3& at : clouds) {
        GameObject* cloud = GameObject::Create("Cloud", sea);
        cloud->GetTransform().SetLocalPosition(at);
        cloud->AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sprite = "PlaneCloud",
                                      .color = engine::Color::White().WithAlpha(0.55f),
                                      .sortingLayer = "Background",
                                      .sortingOrder = 2});
    }
    // Walls keep the bots' planes on the screen; bullets and targets fly through them. Only the
    // seat planes meet anything solid: a person's is placed, a bot's flies at 2.8 units a second, a
    // little more when bumped (0.07 a step against a radius of 0.5). No step needs sweeping.
    engine::Physics2D::SetSolver({.sweeping = false});
    GameObject* walls = MakeArenaWalls("Walls", "", {kHalfWidth, kHalfHeight});
    walls->SetLayer(kPlaneWallLayer);
    for (int layer : {kPlaneBulletLayer, kPlaneTargetLayer, kPlaneHazardLayer}) {
        engine::Physics2D::IgnoreLayerCollision(kPlaneWallLayer, layer);
        // On the bullet pass this pairs bullets with themselves, so shots don't collide with each
        // other; on the other two it names the bullet and wall pair again. Bullets against targets
        // and against balloons are left alone here, as those hits are needed.
        engine::Physics2D::IgnoreLayerCollision(kPlaneBulletLayer,
                                                layer == kPlaneBulletLayer ? layer : kPlaneWallLayer);
    }
    // Targets cross at random heights and speeds, so they pass through one another and through
    // balloons.
    engine::Physics2D::IgnoreLayerCollision(kPlaneTargetLayer, kPlaneTargetLayer);
    engine::Physics2D::IgnoreLayerCollision(kPlaneTargetLayer, kPlaneHazardLayer);
}

void BuildSpawners() {
    GameObject* targets = GameObject::Create("PlaneGameSpawner");
    targets->GetTransform().SetPosition({kSpawnX, 0.0f, 0.0f});
    auto* spawner = targets->AddComponent<PlaneGameSpawner>();
    spawner->Tags = {kTargetPools[0], kTargetPools[1], kTargetPools[2], kTargetPools[3]};
    spawner->spawnValues = {0.0f, kSpawnBand, 0.0f};
    GameObject* hazards = GameObject::Create("HazardSpawner");
    // Balloons start one unit further out than the targets, at x = 11.
    hazards->GetTransform().SetPosition({kSpawnX + 1.0f, 0.0f, 0.0f});
    auto* waves = hazards->AddComponent<HazardSpawner>();
    waves->hazard = {engine::Template{"Balloon", MakeBalloonHazard}};
    waves->hazardCount = kPlane.hazardsPerWave;
    waves->spawnValues = {0.0f, kSpawnBand, 0.0f};
    waves->startWait = kPlane.hazardStartWait;
    waves->waveWait = kPlane.hazardWaveWait;
}

}  // namespace

WorldRect PlaneSky() {
    return {-kHalfWidth, -kHalfHeight, kHalfWidth, kHalfHeight};
}

void BuildPlaneScene() {
    // The background has the same colour as the base of the sea drawing, so no edge shows where
    // the view reaches past it.
    auto scene = BeginRoundScene<PlaneGameController>(
        {.cameraPosition = {0.0f, 0.3f, -10.0f},
         .camera = {.orthographicSize = 5.6f, .background = engine::Color::FromBytes(70, 150, 210)},
         .music = "music_chase"});
    PlaneGameController& controller = *scene.controller;
    // At one shot per 0.2 s, four seats fire at most 20 bullets a second, so 48 bullets cover 2.4
    // s of steady fire.
    AddPool(*scene.pools, "Boolet", MakePlaneBullet, 48);
    AddPool(*scene.pools, "Explosion", MakePlaneBlast, 6);
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        // The seat is captured by value, so each factory keeps its own colour after the loop moves
        // on.
        AddPool(
            *scene.pools, kTargetPools[seat], [seat] { return MakeTargetPlane(seat); }, 6);
    }
    BuildSky();
    BuildSpawners();
    // A person's plane stays a little inside the walls, its wings on the screen.
    const WorldRect sky{-kHalfWidth + 0.7f, -kHalfHeight + 0.6f, kHalfWidth - 0.7f, kHalfHeight - 0.6f};
    // The callback refers to the local sky, so it has to run before this function returns.
    AddSeatFigures(controller, [&](int seat, bool bot) {
        GameObject* plane = MakeSeatPlane(seat, bot, sky);
        // Two staggered columns: seats 0 to 3 start at (-5.5, 2.4), (-4.3, 0.8), (-5.5, -0.8) and
        // (-4.3, -2.4), each inside the inset sky of 7.0 by 3.5 half units.
        plane->GetTransform().SetPosition(
            {-5.5f + (seat % 2) * 1.2f, 2.4f - 1.6f * static_cast<float>(seat), 0.0f});
        return plane;
    });
    FinishRoundScene(controller, {.titleKey = "PlaneTitle", .hintKey = "PlaneHint"});
}

}  // namespace minigames
