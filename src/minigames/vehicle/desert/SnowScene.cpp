/*
 * Puts together the snow round on the desert round's ground, with the same controller class
 * switched to its snow mode. Stones enter at the right and cross to the Finish strip on the left,
 * where RollingStone makes them vanish. Besides the field's own spawner, the controller receives
 * spawners for the seats, all built switched off for the round to start later. The chicks follow,
 * and FinishRoundScene then supplies the canvas for the survivor pills.
 */
#include "minigames/vehicle/desert/SnowScene.h"

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/RoundScene.h"
#include "minigames/vehicle/desert/DesertFigures.h"
#include "minigames/vehicle/desert/DesertGameController.h"
#include "minigames/vehicle/desert/DesertScene.h"
#include "minigames/vehicle/desert/SnowFigures.h"
#include "shell/round/SurvivorPills.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::GameObject;

void BuildField() {
    const WorldRect ground = DesertGround();
    GameObject* field = GameObject::Create("Ground");
    field->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SnowArena", .sortingLayer = "Background"});
    GameObject* walls = GameObject::Create("Walls");
    walls->SetTag("Track1");
    walls->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    // Four corners are enough: loop closes the left side from the last point back to the first.
    walls->AddComponent<engine::EdgeCollider2D>(
        engine::EdgeColliderDef{.points = {{ground.left, ground.bottom},
                                           {ground.right, ground.bottom},
                                           {ground.right, ground.top},
                                           {ground.left, ground.top}},
                                .loop = true});
    // The far side, where the stones vanish.
    GameObject* finish = GameObject::Create("Finish");
    finish->SetTag("Finish");
    // The box is 0.9 wide and centred 0.45 inside the left wall, so it covers x from -7.7 to -6.8
    // over the full height. It has to stay a trigger with this tag, because RollingStone ends a
    // stone in OnTriggerEnter2D.
    finish->GetTransform().SetPosition({ground.left + 0.45f, 0.0f, 0.0f});
    finish->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    finish->AddComponent<engine::BoxCollider2D>(
        engine::BoxColliderDef{.size = {0.9f, ground.top - ground.bottom}, .isTrigger = true});
    // Two icy rocks: the stones bounce off them, a chick that runs into one is stunned.
    MakeDesertObstacle("SnowRock", {-1.0f, 2.2f}, 0.4f);
    MakeDesertObstacle("SnowRock", {-2.5f, -2.0f}, 0.4f);
}

// Where each seat's chick starts: the middle of the field, out of the stones' first reach.
glm::vec3 StartOf(int seat) {
    // Indexed by seat without a check, as in the desert scene: 0 and 1 below, 2 and 3 above.
    const glm::vec3 spots[shell::kSeats] = {
        {-4.5f, -2.6f, 0.0f}, {1.5f, -2.6f, 0.0f}, {-4.5f, 2.6f, 0.0f}, {1.5f, 2.6f, 0.0f}};
    return spots[seat];
}

}  // namespace

void BuildSnowScene() {
    auto scene = BeginRoundScene<DesertGameController>(
        {.cameraPosition = {0.0f, 0.3f, -10.0f},
         .camera = {.orthographicSize = 5.6f, .background = engine::Color::FromBytes(160, 190, 215)},
         .music = "music_chase"});
    DesertGameController& controller = *scene.controller;
    controller.IsSnowGame = true;
    controller.UsesEndingCanvas = false;
    BuildField();
    controller.SimpleStoneSpawner = MakeStoneSpawner("SimpleStoneSpawner", MakeFieldStone, true);
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        controller.StoneSpawner[static_cast<size_t>(seat)] = MakeSeatStoneSpawner(seat, false);
        // Seats from 1 up get a second spawner whose stones are a bot's. Seat 0 has none, so that
        // array is shifted by one: seat 1 is in slot 0 and seat 3 in slot 2. Code reading it must
        // subtract one as well.
        if (seat > 0) {
            controller.AIStoneSpawner[static_cast<size_t>(seat - 1)] = MakeSeatStoneSpawner(seat, true);
        }
    }
    AddSeatFigures(controller, [&](int seat, bool bot) {
        GameObject* chick = MakeDesertChick(seat, bot, true, controller);
        chick->GetTransform().SetPosition(StartOf(seat));
        // Facing the stones as they come.
        chick->GetTransform().SetEulerAngles({0.0f, 0.0f, bot ? 0.0f : -90.0f});
        return chick;
    });
    const shell::RoundScreens screens =
        FinishRoundScene(controller, {.titleKey = "SnowTitle", .hintKey = "SnowHint", .timed = false});
    shell::BuildSurvivorPills(screens.canvas, controller);
}

}  // namespace minigames
