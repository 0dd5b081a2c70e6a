/*
 * Builds the round's world in one pass: ground, walls and tombstones, then the hole spots, the
 * seat figures and the screens. BeginRoundScene supplies the controller, and the later steps fill
 * it with the hole template, the spawn positions and the figures. The walls and ZombieGround use
 * the same half sizes, so the arena that the game descriptor reports agrees with the one that is
 * built.
 */
#include "minigames/shooting/zombie/ZombieScene.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/RoundScene.h"
#include "minigames/shooting/zombie/ZombieFigures.h"
#include "minigames/shooting/zombie/ZombieGameController.h"
#include "shell/round/SurvivorPills.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::GameObject;

// Half sizes around the origin, giving an arena of 14.8 by 8.2. The ground drawing is 15.4 by 8.8,
// so it shows 0.3 beyond the walls on each side; a larger arena needs a larger drawing.
constexpr float kHalfWidth = 7.4f;
constexpr float kHalfHeight = 4.1f;

void BuildGraveyard() {
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "ZombieGround", .sortingLayer = "Background"});
    MakeArenaWalls("Hedge", "", {kHalfWidth, kHalfHeight});
    for (glm::vec2 at :
         {glm::vec2{-3.2f, 1.8f}, glm::vec2{3.4f, -1.9f}, glm::vec2{-3.0f, -2.2f}, glm::vec2{3.1f, 2.0f}}) {
        GameObject* stone = GameObject::Create("Tombstone");
        stone->GetTransform().SetPosition({at, 0.0f});
        stone->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
        // This is the size of the stone body in the ZombieStone drawing, so figures stop at its
        // visible edge. Change the two together.
        stone->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{.size = {0.8f, 0.5f}});
        stone->AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sprite = "ZombieStone", .sortingOrder = 6});
    }
}

// The seat indexes the table unchecked, so it must lie between 0 and 3. Seats 0 and 1 start at the
// bottom left and right, seats 2 and 3 at the top left and right.
glm::vec2 StartOf(int seat) {
    const glm::vec2 spots[shell::kSeats] = {{-5.6f, -2.8f}, {5.6f, -2.8f}, {-5.6f, 2.8f}, {5.6f, 2.8f}};
    return spots[seat];
}

}  // namespace

WorldRect ZombieGround() {
    return {-kHalfWidth, -kHalfHeight, kHalfWidth, kHalfHeight};
}

void BuildZombieScene() {
    auto scene = BeginRoundScene<ZombieGameController>(
        {.cameraPosition = {0.0f, 0.2f, -10.0f},
         .camera = {.orthographicSize = 5.4f, .background = engine::Color::FromBytes(28, 34, 40)},
         .music = "music_tense"});
    ZombieGameController& controller = *scene.controller;
    BuildGraveyard();
    // The template holds the function that makes a hole, not a finished hole. OpenHole does
    // nothing while it is empty.
    controller.GroundHole = engine::Template{"GroundHole", MakeGroundHole};
    // The first hole opens in the middle, the others anywhere round the paths.
    for (glm::vec2 at :
         {glm::vec2{0.0f, 0.0f}, glm::vec2{-4.6f, 0.0f}, glm::vec2{4.6f, 0.0f}, glm::vec2{0.0f, 2.9f},
          glm::vec2{0.0f, -2.9f}, glm::vec2{-1.8f, 1.4f}, glm::vec2{1.8f, -1.4f}}) {
        GameObject* spot = GameObject::Create("HoleSpot");
        spot->GetTransform().SetPosition({at, 0.0f});
        // The order matters for the first entry only: the controller opens position 0 first and
        // draws from the whole list afterwards.
        controller.SpawnPosition.emplace_back(spot);
    }
    // The figure is placed inside the callback, so it already stands at its seat's start when
    // AddSeatFigures gets it back.
    AddSeatFigures(controller, [](int seat, bool bot) {
        GameObject* figure = MakeZombieFigure(seat, bot);
        figure->GetTransform().SetPosition({StartOf(seat), 0.0f});
        return figure;
    });
    const shell::RoundScreens screens =
        FinishRoundScene(controller, {.titleKey = "ZombieTitle", .hintKey = "ZombieHint", .timed = false});
    shell::BuildSurvivorPills(screens.canvas, controller);
}

}  // namespace minigames
