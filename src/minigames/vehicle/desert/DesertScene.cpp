/*
 * Puts together the desert round: camera, ground with walls and obstacles, one chick for each
 * seat, and the screens. BuildDesertScene gets its controller from BeginRoundScene, hangs the
 * figures and texts on it, and closes with FinishRoundScene, whose canvas the last widgets need.
 * The half extents below feed the walls and DesertGround alike, and the snow field is laid out
 * from DesertGround, so changing them moves both rounds.
 */
#include "minigames/vehicle/desert/DesertScene.h"

#include <cmath>

#include "engine/audio/AudioClips.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/RoundScene.h"
#include "minigames/vehicle/desert/DesertFigures.h"
#include "minigames/vehicle/desert/DesertGameController.h"
#include "shell/camera/CameraShake.h"
#include "shell/round/SurvivorPills.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::GameObject;

// The sand painted in DesertSprites.cpp reaches 7.9 by 4.2 from the centre, just past these walls;
// resize the two together.
constexpr float kHalfWidth = 7.7f;
constexpr float kHalfHeight = 4.1f;

void BuildGround() {
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "DesertArena", .sortingLayer = "Background"});
    MakeArenaWalls("Walls", "Track1", {kHalfWidth, kHalfHeight});
    // Cacti and rocks: running into one stuns. They stand off the lines between the start
    // corners, so a bot's first chase is not blocked at once.
    MakeDesertObstacle("DesertCactus", {-3.0f, 0.4f}, 0.42f);
    MakeDesertObstacle("DesertCactus", {3.0f, -0.4f}, 0.42f);
    // Each obstacle has a partner mirrored through the centre, here (0, 2) and (0, -2), so
    // opposite corners face the same layout.
    MakeDesertObstacle("DesertRock", {0.0f, 2.0f}, 0.42f);
    MakeDesertObstacle("DesertRock", {0.0f, -2.0f}, 0.42f);
    MakeDesertObstacle("DesertCactus", {-4.5f, -1.3f}, 0.42f);
    MakeDesertObstacle("DesertRock", {4.5f, 1.3f}, 0.42f);
}

// Where each seat's chick starts: the four corners, facing the middle.
glm::vec3 StartOf(int seat) {
    // Seats 0 and 1 take the bottom, 2 and 3 the top. The index is not checked, so seat must lie
    // in 0 to kSeats - 1.
    const glm::vec3 corners[shell::kSeats] = {
        {-6.0f, -3.0f, 0.0f}, {6.0f, -3.0f, 0.0f}, {-6.0f, 3.0f, 0.0f}, {6.0f, 3.0f, 0.0f}};
    return corners[seat];
}

}  // namespace

WorldRect DesertGround() {
    return {-kHalfWidth, -kHalfHeight, kHalfWidth, kHalfHeight};
}

void PlaceDesertChick(GameObject* chick, int seat, bool bot) {
    chick->GetTransform().SetPosition(StartOf(seat));
    const glm::vec2 toMiddle = -glm::vec2(StartOf(seat));
    // atan2 measures from +x, but the chick is drawn facing +y, so a person's chick is turned back
    // by 90 degrees; a bot's rotation stays measured from +x. For seat 0 at (-6, -3) the way to
    // the middle is (6, 3), or 26.6 degrees: a bot gets 26.6, a person -63.4.
    const float facing = glm::degrees(std::atan2(toMiddle.y, toMiddle.x)) - (bot ? 0.0f : 90.0f);
    chick->GetTransform().SetEulerAngles({0.0f, 0.0f, facing});
}

void BuildDesertScene() {
    auto scene = BeginRoundScene<DesertGameController>(
        {.cameraPosition = {0.0f, 0.3f, -10.0f},
         .camera = {.orthographicSize = 5.6f, .background = engine::Color::FromBytes(200, 140, 80)},
         .music = "music_funky"});
    DesertGameController& controller = *scene.controller;
    controller.BombTimerSound = engine::AudioClips::Get("tick");
    scene.camera->AddComponent<shell::CameraShake>();
    BuildGround();
    AddSeatFigures(controller, [&](int seat, bool bot) {
        GameObject* chick = MakeDesertChick(seat, bot, false, controller);
        PlaceDesertChick(chick, seat, bot);
        return chick;
    });
    const shell::RoundScreens screens =
        FinishRoundScene(controller, {.titleKey = "DesertTitle", .hintKey = "DesertHint", .timed = false});
    shell::BuildSurvivorPills(screens.canvas, controller);
    // The round itself is untimed; the clock widget serves as the fuse readout, and shows a dash
    // while the scene is built because no fuse burns yet.
    controller.FuseText = shell::BuildRoundClock(screens.canvas);
    controller.FuseText->SetText("-");
}

}  // namespace minigames
