/*
 * Builds both basketball scenes through one routine, BuildBasketball, whose level2 flag picks the
 * floor, the zones and the hint. Layer rules and ball pools come first, then the court and its
 * zones, and the players last, because each figure is handed the shooting spots gathered while the
 * zone layers were built. On the second court the layer activator also receives every player. The
 * fence constants feed the colliders, the zone heights, the camera and BasketballCourt, and have
 * to match the lengths painted in the court sprites.
 */
#include "minigames/arena/basketball/BasketballScene.h"

#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "minigames/arena/basketball/BallPrefabScript.h"
#include "minigames/arena/basketball/BasketBallGameController.h"
#include "minigames/arena/basketball/BasketballFigures.h"
#include "minigames/arena/basketball/BasketballPlayer.h"
#include "minigames/arena/basketball/PointLayerActivator.h"
#include "minigames/common/RoundScene.h"
#include "shell/achievements/AlarmAchieve.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::GameObject;

// Half the court's width and height, so the fence encloses the 16.8 by 9.2 floor that the court
// sprites paint. A new width also means new zone columns in BuildZones and new painted lines.
constexpr float kFenceX = 8.4f;
constexpr float kFenceY = 4.6f;
constexpr glm::vec3 kHoop{-7.0f, 0.0f, 0.0f};

// The seat is used directly as the index, so it must be from 0 to kSeats - 1. The four places lie
// in the first court's Line3 column, which begins at x = 0.4.
glm::vec3 StartOf(int seat) {
    const glm::vec3 spots[shell::kSeats] = {
        {1.5f, -2.4f, 0.0f}, {1.5f, 2.4f, 0.0f}, {4.5f, -2.4f, 0.0f}, {4.5f, 2.4f, 0.0f}};
    return spots[seat];
}

void BuildCourt(bool level2) {
    GameObject* court = GameObject::Create("Court");
    court->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = level2 ? "BasketCourt2" : "BasketCourt", .sortingLayer = "Background"});
    // Nothing on the court moves far against its size in a step: a throw, the fastest thing, is
    // 8.7 units a second (the impulse over the ball's mass), 0.17 a step against a ball radius of
    // 0.35, and flies over the players. So no step needs sweeping, which was a seventh of a round.
    engine::Physics2D::SetSolver({.sweeping = false});
    GameObject* fence = GameObject::Create("Fence");
    fence->SetTag("Ground");
    fence->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    fence->AddComponent<engine::EdgeCollider2D>(engine::EdgeColliderDef{
        .points = {{-kFenceX, -kFenceY}, {kFenceX, -kFenceY}, {kFenceX, kFenceY}, {-kFenceX, kFenceY}},
        .loop = true,
        .material = {.friction = 0.2f, .bounciness = 0.4f}});
    fence->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.6f});
    // The board behind the ring stops throws that miss.
    GameObject* board = GameObject::Create("Backboard");
    board->SetTag("Ground");
    // The board's middle is at x = -7.75 and its face at -7.66, while the ring's trigger reaches
    // back to -7.45, which leaves 0.21 between the two colliders.
    board->GetTransform().SetPosition(kHoop + glm::vec3(-0.75f, 0.0f, 0.0f));
    board->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    board->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{.size = {0.18f, 2.2f}});
    board->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.6f});
    board->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "Backboard", .sortingOrder = 5});
    GameObject* ring = GameObject::Create("Hoop");
    ring->SetTag("FinishLine");
    ring->SetLayer(kCourtHoopLayer);
    ring->GetTransform().SetPosition(kHoop);
    ring->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    // A trigger, so that a ball passes into the ring instead of bouncing off it.
    ring->AddComponent<engine::CircleCollider2D>(
        engine::CircleColliderDef{.radius = 0.45f, .isTrigger = true});
    ring->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.8f});
    ring->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "Hoop", .sortingOrder = 20});
    // This object has no collider or sprite; it marks the hoop's middle under a tag of its own.
    GameObject* centre = GameObject::Create("HoopCentre");
    centre->SetTag("Chikken");
    centre->GetTransform().SetPosition(kHoop);
}

// For a round zone size.x is the radius and size.y is not read; for a box zone size is the full
// width and height. So 4.1 makes a box reaching 2.05 to each side, and 1.05 a circle 2.1 across.
GameObject* Zone(GameObject* parent, const char* tag, glm::vec2 at, glm::vec2 size, bool round) {
    GameObject* zone = GameObject::Create(tag, parent);
    zone->SetTag(tag);
    zone->SetLayer(kCourtZoneLayer);
    zone->GetTransform().SetPosition(glm::vec3(at, 0.0f));
    zone->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    if (round) {
        zone->AddComponent<engine::CircleCollider2D>(
            engine::CircleColliderDef{.radius = size.x, .isTrigger = true});
    } else {
        zone->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{.size = size, .isTrigger = true});
    }
    return zone;
}

// The first court: the nearer to the hoop, the less a throw is worth.
void BuildZones() {
    GameObject* zones = GameObject::Create("Zones");
    // The columns meet without gap or overlap: Line1 spans -8.4 to -4.3, Line2 -4.3 to 0.4 and
    // Line3 0.4 to 8.4. The court sprite paints its lines at the same -4.3 and 0.4.
    Zone(zones, "Line1", {-6.35f, 0.0f}, {4.1f, 2.0f * kFenceY}, false);
    Zone(zones, "Line2", {-1.95f, 0.0f}, {4.7f, 2.0f * kFenceY}, false);
    Zone(zones, "Line3", {4.4f, 0.0f}, {8.0f, 2.0f * kFenceY}, false);
}

// The second court: three layers of round zones; layer n's zones are worth n while it is lit.
PointLayerActivator* BuildLayers(GameObject* camera, std::vector<glm::vec3> (&spots)[3]) {
    const glm::vec2 places[3][3] = {{{-4.6f, 2.6f}, {-4.6f, -2.6f}, {-3.0f, 0.0f}},
                                    {{0.0f, 3.0f}, {0.0f, -3.0f}, {0.8f, 0.0f}},
                                    {{5.0f, 0.0f}, {4.0f, 3.1f}, {4.0f, -3.1f}}};
    auto* activator = camera->AddComponent<PointLayerActivator>();
    for (int layer = 0; layer < 3; ++layer) {
        GameObject* group = GameObject::Create("PointLayer" + std::to_string(layer + 1));
        const std::string tag = "Line" + std::to_string(layer + 1);
        for (const glm::vec2& at : places[layer]) {
            // The radius has to equal the 1.05 of the PointZone sprites, or the drawn circle and
            // the area that counts would differ.
            GameObject* zone = Zone(group, tag.c_str(), at, {1.05f, 1.05f}, true);
            zone->AddComponent<engine::SpriteRenderer>(
                engine::SpriteRendererDef{.sprite = "PointZone" + std::to_string(layer + 1),
                                          .sortingLayer = "Background",
                                          .sortingOrder = 2});
            GameObject* label = GameObject::Create("Value", zone);
            engine::TextStyle style{
                .fontSize = 0.7f, .bold = true, .alignment = engine::TextAnchor::MiddleCenter};
            style.outlineColor = engine::Color::FromBytes(30, 30, 40);
            style.outlineWidth = 0.05f;
            label->AddComponent<engine::TextRenderer>(
                engine::TextRendererDef{.text = std::to_string(layer + 1),
                                        .style = style,
                                        .sortingLayer = "Background",
                                        .sortingOrder = 3});
            // Layer 1's centres go to spots[0], layer 2's to spots[1] and layer 3's to spots[2];
            // BuildBasketball later copies them into the players.
            spots[layer].push_back(glm::vec3(at, 0.0f));
        }
        // Every layer starts switched off. The activator gets them in order, so PointLayer[0] is
        // layer 1.
        group->SetActive(false);
        activator->PointLayer.emplace_back(group);
    }
    return activator;
}

void BuildBasketball(bool level2) {
    // The background repeats the colour of the court sprite's outermost box, so no edge shows
    // where the drawing ends.
    auto scene = BeginRoundScene<BasketBallGameController>(
        {.cameraPosition = {0.0f, 0.0f, -10.0f},
         .camera = {.orthographicSize = HalfHeightClearOfHud(kFenceY),
                    .background = engine::Color::FromBytes(70, 76, 90)},
         .music = "music_bright"});
    BasketBallGameController& controller = *scene.controller;
    // Thrown balls fly over the players and the balls they carry.
    engine::Physics2D::IgnoreLayerCollision(BallPrefabScript::kFlyingLayer, kCourtPlayerLayer);
    engine::Physics2D::IgnoreLayerCollision(BallPrefabScript::kFlyingLayer, kCourtCarriedLayer);
    // Zones are cut off from balls, cars, the hoop, layer 0 and each other. The player layer is
    // not in the list, so zones still react to players.
    for (int layer : {BallPrefabScript::kFlyingLayer, BallPrefabScript::kLandedLayer, kCourtCarriedLayer,
                      kCourtCarLayer, kCourtZoneLayer, kCourtHoopLayer, 0}) {
        engine::Physics2D::IgnoreLayerCollision(kCourtZoneLayer, layer);
    }
    // The number in the pool's name is the ball's kind. Both kind and level2 are captured by
    // value, so the factory stays valid after the loop variable is gone.
    for (int kind = 1; kind <= 3; ++kind) {
        AddPool(
            *scene.pools, "Ball" + std::to_string(kind),
            [kind, level2] { return MakeBasketball(kind, level2); }, 3);
    }
    AddPool(*scene.pools, "HitEffect", MakeFenceSpark, 4);

    BuildCourt(level2);
    std::vector<glm::vec3> spots[3];
    PointLayerActivator* layers = nullptr;
    // Only the second court fills spots; on the first the three lists stay empty and layers stays
    // null.
    if (level2) {
        layers = BuildLayers(scene.camera, spots);
    } else {
        BuildZones();
    }
    GameObject* alarms = GameObject::Create("AlarmAchieve");
    alarms->AddComponent<shell::AlarmAchieve>();
    MakeParkedCar({-2.0f, 3.85f, 0.0f}, 0.0f, alarms);
    MakeParkedCar({3.4f, -3.85f, 0.0f}, 180.0f, alarms);
    MakeParkedCar({7.4f, 3.6f, 0.0f}, 90.0f, alarms);
    const glm::vec3 lying[] = {{-3.0f, 1.2f, 0.0f},
                               {-1.0f, -2.0f, 0.0f},
                               {2.8f, 0.0f, 0.0f},
                               {-4.8f, -1.0f, 0.0f},
                               {6.0f, 0.4f, 0.0f}};
    for (int i = 0; i < 5; ++i) {
        // The remainder cycles through the kinds, so the five balls are of kinds 1, 2, 3, 1 and 2.
        MakeBasketball(1 + i % 3, level2, lying[i]);
    }

    // The callback holds spots and layers by reference, so it has to run before this function
    // returns. MakeBasketballPlayer has to attach a BasketballPlayer, since its fields are filled
    // right away.
    AddSeatFigures(controller, [&](int seat, bool bot) {
        GameObject* figure = MakeBasketballPlayer(seat, bot, level2, StartOf(seat), kHoop);
        auto* player = figure->GetComponent<BasketballPlayer>();
        player->TransformPoints1 = spots[0];
        player->TransformPoints2 = spots[1];
        player->TransformPoints3 = spots[2];
        if (layers != nullptr) {
            layers->PlayerScript.emplace_back(player);
        }
        return figure;
    });
    FinishRoundScene(controller, {.titleKey = "GameBasketball",
                                  .hintKey = level2 ? "BasketHint2" : "BasketHint",
                                  .tutorialTextKey = "BasketTutorialText"});
}

}  // namespace

WorldRect BasketballCourt() {
    return {-kFenceX, -kFenceY, kFenceX, kFenceY};
}

void BuildBasketBallScene() {
    BuildBasketball(false);
}

void BuildBasketBall2Scene() {
    BuildBasketball(true);
}

}  // namespace minigames
