/*
 * Assembles the timed sea battle: water and quay, a finish line off the right edge, a spawner with
 * the ships' route, and a cannon for each seat. BuildSeaBattleScene opens the round first, since
 * the cannons are added to the controller it yields, and finishes it once everything stands. Ships
 * are not made here; the spawner receives one template per colour to make them from.
 */
#include "minigames/shooting/sea/SeaScene.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/RoundScene.h"
#include "minigames/shooting/sea/SeaBattleController.h"
#include "minigames/shooting/sea/SeaFigures.h"
#include "minigames/shooting/sea/ShipSpawner.h"
#include "shell/camera/CameraShake.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::GameObject;

// Half sizes about the centre: SeaArena turns them into a rectangle from (-7.7, -4.1) to (7.7,
// 4.1).
constexpr float kHalfWidth = 7.7f;
constexpr float kHalfHeight = 4.1f;

// The ships' path across the bay, from off the left edge to off the right; node to node is
// longer than the follower's turning radius.
constexpr glm::vec2 kPathNodes[] = {{-3.0f, 0.9f}, {5.0f, 2.4f}, {13.0f, 1.2f}, {21.0f, 1.8f}};
constexpr glm::vec2 kShipsEnter{-11.0f, 1.8f};
// The finish is 1 wide, so it spans x from 11 to 12. The last two path nodes, at 13 and 21, lie
// beyond it, so a ship is still heading right when it crosses.
constexpr float kFinishX = 11.5f;

void BuildBay() {
    GameObject* water = GameObject::Create("Water");
    water->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SeaWater", .sortingLayer = "Background"});
    GameObject* quay = GameObject::Create("Quay", water);
    quay->GetTransform().SetLocalPosition({0.0f, -3.6f, 0.0f});
    quay->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SeaQuay", .sortingLayer = "Background", .sortingOrder = 2});
    // A ship that sails out past the right edge is gone.
    GameObject* finish = GameObject::Create("Finish");
    finish->SetTag("Finish");
    finish->SetLayer(kSeaFinishLayer);
    finish->GetTransform().SetPosition({kFinishX, 0.0f, 0.0f});
    finish->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    // A trigger reports a ship without blocking it. With a height of 20 it reaches from -10 to 10,
    // far past the route's highest point of 2.4.
    finish->AddComponent<engine::BoxCollider2D>(
        engine::BoxColliderDef{.size = {1.0f, 20.0f}, .isTrigger = true});
}

void BuildShips() {
    GameObject* path = GameObject::Create("Path");
    for (glm::vec2 at : kPathNodes) {
        GameObject* node = GameObject::Create("Node", path);
        node->GetTransform().SetPosition({at, 0.0f});
    }
    GameObject* spawnerObject = GameObject::Create("ShipSpawner");
    spawnerObject->GetTransform().SetPosition({kShipsEnter, 0.0f});
    auto* spawner = spawnerObject->AddComponent<ShipSpawner>();
    // The slots must follow the order of shell::kSeatColours, because the loop pairs them by seat
    // number. Swapping two would put one colour's ship in another's slot.
    engine::Template* ships[shell::kSeats] = {&spawner->ShipRed, &spawner->ShipBlue, &spawner->ShipGreen,
                                              &spawner->ShipYellow};
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        *ships[seat] = engine::Template{"Ship" + std::string(shell::kSeatColours[seat]), [seat] {
                                            // The seat is captured by value, since the template is
                                            // run after this loop has ended.
                                            return MakeTargetShip(seat);
                                        }};
    }
    spawner->Path = &path->GetTransform();
    spawner->startWait = kSea.firstShipAfter;
    spawner->MinValue = kSea.shipWaitMin;
    spawner->MaxValue = kSea.shipWaitMax;
}

}  // namespace

WorldRect SeaArena() {
    return {-kHalfWidth, -kHalfHeight, kHalfWidth, kHalfHeight};
}

void BuildSeaBattleScene() {
    auto scene = BeginRoundScene<SeaBattleController>(
        {.cameraPosition = {0.0f, 0.3f, -10.0f},
         .camera = {.orthographicSize = 5.6f, .background = engine::Color::FromBytes(52, 126, 190)},
         .music = "music_funky"});
    scene.camera->AddComponent<shell::CameraShake>();
    SeaBattleController& controller = *scene.controller;
    // Balls meet only ships; ships pass each other and the cannons.
    for (int layer = 0; layer < 32; ++layer) {
        // The flag is false for layer 16 alone. Balls therefore also fly through one another and
        // through the finish.
        engine::Physics2D::IgnoreLayerCollision(kSeaBallLayer, layer, layer != kSeaShipLayer);
    }
    engine::Physics2D::IgnoreLayerCollision(kSeaShipLayer, kSeaShipLayer);
    BuildBay();
    BuildShips();
    AddSeatFigures(controller, [&](int seat, bool bot) {
        GameObject* cannon = MakeSlingCannon(seat, bot);
        // Seats 0 to 3 stand at x = -5.4, -1.8, 1.8 and 5.4, evenly spread about the middle of the
        // quay.
        cannon->GetTransform().SetPosition({-5.4f + 3.6f * static_cast<float>(seat), -3.3f, 0.0f});
        if (bot) {
            // A bot aims along its right axis, so it is turned to face the water at the start. The
            // sling's own -90 degrees cancel this, and its drawing stands upright like a person's.
            cannon->GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});
        }
        return cannon;
    });
    FinishRoundScene(controller, {.titleKey = "SeaBattleTitle", .hintKey = "SeaBattleHint"});
}

}  // namespace minigames
