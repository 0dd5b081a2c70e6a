/*
 * Turns a course file into a ready round: the map is read once, then passed to builders that place
 * the backdrop, the course, the fall zones and the runners. Solid pieces and triggers are told
 * apart by their tags, so a tag given here is part of the contract with whatever handles a touch.
 * The controller gets the camera's path and speed, the backdrop strips and the start gate. The
 * seat buttons are wired at the very end, because a seat with no button or no runner is passed
 * over.
 */
#include "minigames/vehicle/runner/RunnerScene.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/SeatButton.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/RoundScene.h"
#include "minigames/vehicle/runner/FreeParallax.h"
#include "minigames/vehicle/runner/PlayerScript.h"
#include "minigames/vehicle/runner/RandomImage.h"
#include "minigames/vehicle/runner/RunGameController.h"
#include "minigames/vehicle/runner/RunnerFigures.h"
#include "minigames/vehicle/runner/RunnerMap.h"
#include "minigames/vehicle/runner/RunnerSprites.h"
#include "minigames/vehicle/runner/RunnerTuning.h"
#include "minigames/vehicle/runner/SawScript.h"
#include "minigames/vehicle/runner/ScreenEdge.h"

namespace minigames {

namespace {

using engine::GameObject;
using Side = RunnerMap::Side;

constexpr float kGroundThickness = 1.5f;
// This is the camera's orthographicSize times the aspect: 5.4 * 16 / 9 = 9.6. Change it together
// with the size set in BuildRunner.
constexpr float kHalfView = 9.6f;  // half the camera's width at 16:9
// The arena is the same for every course. The fall zones are cut from it too, so they reach from x
// = -28 to x = 458 and a course has to fit between those.
constexpr float kArenaLeft = -30.0f;
constexpr float kArenaRight = 460.0f;
constexpr float kArenaHalfHeight = 12.0f;

// "city" has no branch of its own: it gets the last colour, as does a theme that matches none of
// the names.
engine::Color GroundColour(const std::string& theme) {
    if (theme == "forest") {
        return engine::Color::FromBytes(110, 80, 50);
    }
    if (theme == "cave") {
        return engine::Color::FromBytes(96, 70, 64);
    }
    if (theme == "space") {
        return engine::Color::FromBytes(80, 90, 120);
    }
    return engine::Color::FromBytes(70, 74, 100);
}

glm::quat Turn(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

// A piece lying on the floor or hanging from the ceiling, `height` tall, its drawing turned so
// that its top faces the lane.
GameObject* Piece(const std::string& name, const std::string& tag, Side side, float x, float width,
                  float height, float lane, const char* sprite,
                  engine::Color colour = engine::Color::White()) {
    GameObject* piece = GameObject::Create(name);
    piece->SetTag(tag);
    // The base rests on the lane's edge and half the height is added towards the middle. With lane
    // 3.5 and height 1.5 the centre is at -2.75 on the floor and 2.75 on the ceiling.
    const float y = side == Side::Floor ? -lane + height / 2 : lane - height / 2;
    // The map gives a piece's left end, while the transform holds its centre.
    piece->GetTransform().SetPosition({x + width / 2, y, 0.0f});
    piece->GetTransform().SetRotation(Turn(side == Side::Floor ? 0.0f : 180.0f));
    piece->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    // The size goes into the sprite's scale and not the transform's, so each caller gives its
    // collider the full size in world units.
    piece->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = sprite, .color = colour, .scale = {width, height}, .sortingOrder = 4});
    return piece;
}

void BuildCourse(const RunnerMap& map) {
    const engine::Color ground = GroundColour(map.theme);
    for (const RunnerMap::Ground& stretch : map.ground) {
        // The stretch's box lies beyond the lane, its face on the lane's edge.
        const float lane = map.lane + kGroundThickness;
        // With lane 3.5 the value passed is 5, so a floor piece is centred at -4.25 and its top
        // face lies at -3.5, exactly where the blocks and the strips stand.
        GameObject* piece = Piece("Ground", "Ground", stretch.side, stretch.x, stretch.length,
                                  kGroundThickness, lane, "RunnerGround", ground);
        piece->GetTransform().SetRotation(Turn(stretch.side == Side::Floor ? 0.0f : 180.0f));
        piece->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{
            .size = {stretch.length, kGroundThickness}, .material = {.friction = 0.0f}});
    }
    for (const RunnerMap::Block& block : map.blocks) {
        // The map's tag goes onto the object unchanged, so blocks of the same shape can still be
        // told apart.
        GameObject* piece = Piece("Block", block.tag, block.side, block.x, block.width, block.height,
                                  map.lane, "RunnerBlock");
        piece->AddComponent<engine::BoxCollider2D>(
            engine::BoxColliderDef{.size = {block.width, block.height}, .material = {.friction = 0.0f}});
    }
    for (const RunnerMap::Saw& spec : map.saws) {
        GameObject* saw = GameObject::Create("Saw");
        saw->SetTag("Track1");
        // The centre sits on the lane's edge, and the sorting order is below the ground's 4, so
        // where there is ground it covers the outer half of the saw.
        saw->GetTransform().SetPosition({spec.x, spec.side == Side::Floor ? -map.lane : map.lane, 0.0f});
        saw->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
        // The collider is a little smaller than the map's radius: 0.8 becomes 0.72.
        saw->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = spec.radius * 0.9f});
        saw->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
            .sprite = "RunnerSaw", .scale = {2.0f * spec.radius, 2.0f * spec.radius}, .sortingOrder = 3});
        saw->AddComponent<SawScript>()->RotationSpeed = spec.speed;
    }
    for (const RunnerMap::Strip& strip : map.spikes) {
        GameObject* spikes =
            Piece("Spikes", "Finish", strip.side, strip.x, strip.width, 0.45f, map.lane, "RunnerSpikes");
        spikes->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{.size = {strip.width, 0.45f}});
    }
    for (const RunnerMap::Strip& strip : map.pads) {
        // A flat pad; its trigger reaches up to a runner's middle.
        GameObject* pad =
            Piece("SpeedPad", "SpeedUp", strip.side, strip.x, strip.width, 0.2f, map.lane, "RunnerPad");
        // On a floor at -3.5 the pad's centre is at -3.4, and the trigger covers -3.5 to -2.9. On
        // the ceiling the half turn from Piece points the offset down, into the lane.
        pad->AddComponent<engine::BoxCollider2D>(
            engine::BoxColliderDef{.size = {strip.width, 0.6f}, .offset = {0.0f, 0.2f}, .isTrigger = true});
        pad->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.7f});
    }
    GameObject* finish = GameObject::Create("FinishLine");
    finish->SetTag("FinishLine");
    finish->SetLayer(kRunnerUnseenLayer);
    finish->GetTransform().SetPosition({map.finish, 0.0f, 0.0f});
    finish->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    // The trigger spans the whole lane, so a runner on the floor and one on the ceiling both cross
    // it.
    finish->AddComponent<engine::BoxCollider2D>(
        engine::BoxColliderDef{.size = {0.6f, 2.0f * map.lane}, .isTrigger = true});
    finish->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = "RunnerFinish", .scale = {0.8f, 2.0f * map.lane}, .sortingOrder = 2});
}

// Beyond the floor, beyond the ceiling and behind the screen: a runner there has fallen.
void BuildKillZones(const RunnerMap& map, GameObject& camera) {
    // With lane 3.5 this is 3.5 + 1.5 + 2.5 = 7.5. The zones are 2 high, so their near face is at
    // 6.5, which is 1.5 past the outer face of the ground.
    const float beyond = map.lane + kGroundThickness + kRunner.killMargin;
    for (float y : {-beyond, beyond}) {
        GameObject* zone = GameObject::Create("Fall");
        zone->SetTag("Finish");
        zone->SetLayer(kRunnerUnseenLayer);
        zone->GetTransform().SetPosition({(kArenaLeft + kArenaRight) / 2, y, 0.0f});
        zone->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
        zone->AddComponent<engine::BoxCollider2D>(
            engine::BoxColliderDef{.size = {kArenaRight - kArenaLeft - 4.0f, 2.0f}, .isTrigger = true});
    }
    GameObject* edge = GameObject::Create("ScreenEdge");
    edge->SetTag("Finish");
    edge->SetLayer(kRunnerUnseenLayer);
    // This must equal the Behind set below, 9.6 + 0.9 = 10.5, or the edge would jump at its first
    // physics step. Its front face is then 10 behind the camera, 0.4 outside a 16:9 view.
    edge->GetTransform().SetPosition({camera.GetTransform().Position().x - 10.5f, 0.0f, 0.0f});
    // Kinematic, unlike the fixed pieces, because ScreenEdge moves it through its body.
    edge->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Kinematic});
    // The height reaches from the middle of one fall zone to the middle of the other, so there is
    // no gap at the corners.
    edge->AddComponent<engine::BoxCollider2D>(
        engine::BoxColliderDef{.size = {1.0f, 2.0f * beyond}, .isTrigger = true});
    auto* follow = edge->AddComponent<ScreenEdge>();
    follow->Camera = &camera;
    follow->Behind = kHalfView + 0.9f;
}

// The sky hangs on the camera; three layers of tiles slide behind the course.
void BuildBackdrop(RunGameController& controller, GameObject& camera, const RunnerMap& map) {
    GameObject* sky = GameObject::Create("Sky", &camera);
    // The camera stands at z = -10, so this local offset puts the sky at z = 0.
    sky->GetTransform().SetLocalPosition({0.0f, 0.0f, 10.0f});
    sky->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = SkySprite(map.theme), .sortingLayer = "Background"});
    const float travel = map.finish - kRunner.cameraStopsBefore - kRunner.cameraStartAhead;
    // How long the camera is under way. The map's cameraSpeed must be above zero, as it divides
    // here.
    const float seconds = travel / map.cameraSpeed;
    for (int layer = 0; layer < 3; ++layer) {
        const float speed = kRunner.backdropSpeed - kRunner.backdropStep * static_cast<float>(layer);
        // A strip needs the width of the view, the distance the camera gains on it, and one spare
        // tile. For a finish at 100 and a speed of 4.7, the first layer needs 19.2 + 1.2 * 19.7 +
        // 20, about 62.8, which gives 5 tiles; the last one, slower at 2.5, needs 6.
        const float reach =
            2.0f * kHalfView + std::max(0.0f, map.cameraSpeed - speed) * seconds + kBackdropTile;
        GameObject* strip = GameObject::Create("Backdrop" + std::to_string(layer));
        // The strip's origin is its left end, half a tile left of the view at the start: 2.5 - 9.6
        // - 10 = -17.1.
        strip->GetTransform().SetPosition(
            {kRunner.cameraStartAhead - kHalfView - kBackdropTile / 2, 0.0f, 0.0f});
        const int tiles = static_cast<int>(std::ceil(reach / kBackdropTile)) + 1;
        for (int i = 0; i < tiles; ++i) {
            GameObject* tile = GameObject::Create("Tile", strip);
            tile->GetTransform().SetLocalPosition(
                {kBackdropTile * (static_cast<float>(i) + 0.5f), 0.0f, 0.0f});
            tile->AddComponent<engine::SpriteRenderer>(
                engine::SpriteRendererDef{.sprite = BackdropSprite(map.theme, layer),
                                          .sortingLayer = "Background",
                                          .sortingOrder = 1 + layer});
        }
        // Added in layer order, so an index in FP is also the layer's number.
        controller.FP.emplace_back(strip->AddComponent<FreeParallax>());
    }
    // A crate or a barrel by the start line, one look or the other.
    GameObject* prop = GameObject::Create("StartProp");
    prop->GetTransform().SetPosition({-2.5f, -map.lane + 0.4f, 0.0f});
    auto* pick = prop->AddComponent<RandomImage>();
    for (const char* look : {"RunnerCrate", "RunnerBarrel"}) {
        GameObject* image = GameObject::Create(look, prop);
        image->AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sprite = look, .scale = {0.8f, 0.8f}, .sortingOrder = 3});
        pick->Image.emplace_back(image);
    }
}

void WireButtons(RunGameController& controller) {
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        if (!controller.Buttons[seat].IsValid() || !controller.Player[seat].IsValid()) {
            continue;
        }
        engine::Ref<PlayerScript> runner = controller.Player[seat]->GetComponent<PlayerScript>();
        // The handler holds a Ref and tests it at each press, because the button can outlive the
        // runner.
        controller.Buttons[seat]->GetComponent<engine::SeatButton>()->onPress.push_back([runner] {
            if (runner.IsValid()) {
                runner->PlayerButton();
            }
        });
    }
}

}  // namespace

WorldRect RunnerArena() {
    return {kArenaLeft, -kArenaHalfHeight, kArenaRight, kArenaHalfHeight};
}

void BuildRunner(const std::string& mapFile) {
    const RunnerMap map = ReadRunnerMap(mapFile);
    auto scene = BeginRoundScene<RunGameController>(
        {.cameraPosition = {kRunner.cameraStartAhead, 0.0f, -10.0f},
         .camera = {.orthographicSize = 5.4f, .background = engine::Color::FromBytes(20, 20, 40)},
         .music = "music_chase"});
    RunGameController& controller = *scene.controller;
    controller.StartPos = {kRunner.cameraStartAhead, 0.0f, -10.0f};
    // On a course with its finish before 7.5 the end would lie behind the start; the larger value
    // keeps the camera from running backwards. A finish at 100 gives 95.
    controller.EndPos = {std::max(kRunner.cameraStartAhead, map.finish - kRunner.cameraStopsBefore), 0.0f,
                         -10.0f};
    controller.Movespeed = map.cameraSpeed;
    controller.BGspeed = kRunner.backdropSpeed;
    // This sets the gravity of the whole physics world; the runners' own gravity scales multiply
    // it.
    engine::Physics2D::SetGravity({0.0f, -kRunner.worldGravity});
    // Runners pass through each other: nobody is knocked off by a neighbour.
    engine::Physics2D::IgnoreLayerCollision(kRunnerLayer, kRunnerLayer);

    BuildBackdrop(controller, *scene.camera, map);
    BuildCourse(map);
    BuildKillZones(map, *scene.camera);
    // The gate is a drawing only, with no body or collider, so it cannot stop a runner by itself.
    GameObject* gate = GameObject::Create("StartLaval");
    gate->GetTransform().SetPosition({0.9f, 0.0f, 0.0f});
    gate->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = "RunnerStart", .scale = {0.3f, 2.0f * map.lane}, .sortingOrder = 2});
    controller.StartLaval = gate;

    AddSeatFigures(controller, [&](int seat, bool) {
        GameObject* runner = MakeRunner(seat, controller);
        // Every seat starts on the same spot, which works because runners ignore each other. The
        // extra 0.02 keeps a runner from starting inside the floor: -3.5 + 0.43 + 0.02 = -3.05.
        runner->GetTransform().SetPosition({0.0f, -map.lane + kRunner.halfHeight + 0.02f, 0.0f});
        return runner;
    });
    FinishRoundScene(controller,
                     {.titleKey = "RunnerTitle", .hintKey = "RunnerHint", .timed = false, .sticks = false});
    WireButtons(controller);
}

}  // namespace minigames
