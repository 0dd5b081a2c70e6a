/*
 * Builds the objects of the survivor bay in code: ships, shore cannons, shells, mines and path
 * followers. Each builder makes a root with its script, hangs drawings on children where they must
 * move apart from the root, then wires the script's references. A cannon holds templates that call
 * MakeShell, a shell holds one that calls MakeSeaMine, and a mine holds one for the blast, so a
 * shot runs down that chain during play. Cannons and mines look for ships on the same seat layers
 * that MakeSeatShip assigns.
 */
#include "minigames/shooting/sea/SeaBattle2Figures.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/SharkScript.h"
#include "minigames/shooting/sea/BigCannonBall.h"
#include "minigames/shooting/sea/CannonScript.h"
#include "minigames/shooting/sea/SeaFigures.h"
#include "minigames/shooting/sea/SeaMineScript.h"
#include "minigames/shooting/sea/SeaTuning.h"
#include "minigames/shooting/sea/ShipPlayerScript.h"
#include "shell/seats/BotKit.h"
#include "shell/seats/SeatDress.h"
#include "shell/seats/SeatFigure.h"
#include "shell/seats/Seats.h"
#include "shell/sensing/GameObjectSens.h"
#include "shell/steering/SteeringBasics.h"

namespace minigames {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::GameObject;
using engine::Interpolation;

// Seat n's ship sits on layer kSeaFigureLayerBase + n, so this and MakeSeatShip must use the same
// base or the sensors miss the ships.
uint32_t SeatShipLayers() {
    return shell::SeatLayers(kSeaFigureLayerBase);
}

}  // namespace

GameObject* MakeSeatShip(int seat, bool bot) {
    GameObject* ship = shell::MakeSeatFigure(seat, kSeaFigureLayerBase + seat);
    // With rotation frozen, collisions cannot spin a person's ship; angularDrag matters only for a
    // bot, whose freeze is lifted below.
    auto* body = ship->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.mass = 1.0f,
                                                                                .linearDrag = kSea.shipDrag,
                                                                                .angularDrag = 4.0f,
                                                                                .gravityScale = 0.0f,
                                                                                .freezeRotation = true});
    // A person's bow points along its up axis, a bot's along its right axis.
    ship->AddComponent<engine::BoxCollider2D>(
        engine::BoxColliderDef{.size = bot ? glm::vec2(1.5f, 0.6f) : glm::vec2(0.6f, 1.5f)});
    auto* source = ship->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.4f});
    GameObject* hull = GameObject::Create("Hull", ship);
    // The ship drawing points right, so a person's hull is turned 90 degrees to match the upright
    // 0.6 by 1.5 collider; a bot's needs no turn.
    hull->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, bot ? 0.0f : 90.0f});
    hull->GetTransform().SetLocalScale(glm::vec3(0.72f));
    GameObject* wake = GameObject::Create("Wake", hull);
    // As a child of the hull the wake turns and scales with it: it lies 0.72 units astern, which
    // is below a person's unturned ship.
    wake->GetTransform().SetLocalPosition({-1.0f, 0.0f, 0.0f});
    wake->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SeaWake", .sortingOrder = 9});
    auto* sprite = hull->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SeaShip", .sortingOrder = 10});
    shell::DressInSeatColour(*ship, seat, {sprite});
    shell::DressSeatFigure(ship, seat, {.hatParent = hull, .hatPosition = {0.0f, 0.0f}, .hatSize = 0.7f});
    AnimationClip rock{.name = "ShipMoveAnimation", .length = 1.2f, .wrapMode = engine::WrapMode::Loop};
    // The keys are absolute scales, so 0.72 has to match the hull's scale above or the ship would
    // change size when the clip starts; 0.66 narrows it by about 8 percent.
    rock.Curve("Hull", AnimatedProperty::ScaleY,
               {{0.0f, 0.72f, Interpolation::Smooth}, {0.6f, 0.66f, Interpolation::Smooth}, {1.2f, 0.72f}});
    auto* animation = ship->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {rock}});

    auto* player = ship->AddComponent<ShipPlayerScript>();
    player->IsAIPlayer = bot;
    player->speed = kSea.shipForce;
    player->HorizontalAxys = shell::HorizontalAxis(seat);
    player->VertivcalAxys = shell::VerticalAxis(seat);
    player->Explosion = engine::Template{"Blast", MakeSeaBlast};
    player->Boat = engine::Template{"ShipRuin", MakeShipRuin};
    player->ShipSound1 = engine::AudioClips::Get("splash");
    player->ShipSound2 = engine::AudioClips::Get("whoosh");
    player->rb = body;
    player->Source = source;
    player->Anim = animation;
    if (bot) {
        const shell::BotKit kit =
            shell::AddBotKit(*ship, {.maxVelocity = kSea.botShipSpeed, .checkRadius = 0.0f});
        kit.steering->IsSeaBattle = true;
        kit.steering->Anim = animation;
        body->SetFreezeRotation(false);
        player->SteeringBasics = kit.steering;
    }
    return ship;
}

// The root turns to aim, and barrel, fuse and muzzle turn with it. They are separate children so
// that the recoil can slide the barrel alone while the muzzle, where shells appear, keeps its
// place.
CannonScript* MakeShoreCannon(glm::vec2 at, float facing) {
    GameObject* cannon = GameObject::Create("ShoreCannon");
    cannon->GetTransform().SetPosition({at, 0.0f});
    cannon->GetTransform().SetEulerAngles({0.0f, 0.0f, facing});
    GameObject* barrel = GameObject::Create("Barrel", cannon);
    barrel->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SeaShoreCannon", .sortingOrder = 12});
    GameObject* fuse = GameObject::Create("Dinamite", cannon);
    fuse->GetTransform().SetLocalPosition({-0.35f, 0.0f, 0.0f});
    fuse->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SeaFuse", .sortingOrder = 13});
    AnimationClip burn{.name = "Burn", .length = 0.2f, .wrapMode = engine::WrapMode::Loop};
    burn.Curve("", AnimatedProperty::ScaleX, {{0.0f, 1.0f}, {0.1f, 1.25f}, {0.2f, 1.0f}});
    burn.Curve("", AnimatedProperty::ScaleY, {{0.0f, 1.0f}, {0.1f, 1.25f}, {0.2f, 1.0f}});
    fuse->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {burn}, .autoplay = "Burn"});
    fuse->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
        .clip = engine::AudioClips::Get("tick"), .volume = 0.5f, .loop = true, .playOnAwake = true});
    // Starts hidden; CannonScript shows it through Dinamite when the timer runs low and hides it
    // again on the shot.
    fuse->SetActive(false);
    GameObject* muzzle = GameObject::Create("Balltransform", cannon);
    // One unit along the barrel. The shell takes this child's rotation too, and BigCannonBall
    // pushes along its right axis, so a cannon facing 90 fires straight up.
    muzzle->GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    AnimationClip recoil{.name = "CannonShootAnimation", .length = 0.35f};
    // The path "Barrel" must match the child's name. The barrel jumps back 0.25 in 0.06 s and
    // takes 0.29 s to return.
    recoil.Curve("Barrel", AnimatedProperty::PositionX, {{0.0f, 0.0f}, {0.06f, -0.25f}, {0.35f, 0.0f}});
    auto* script = cannon->AddComponent<CannonScript>();
    script->Anim = cannon->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {recoil}});
    script->Source = cannon->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.8f});
    script->Dinamite = fuse;
    script->Balltransform = muzzle;
    // MakeShell needs an argument, so a lambda fixes it; the other templates can name their
    // builder directly.
    script->CannonBall = engine::Template{"Shell", [] {
                                              return MakeShell(false);
                                          }};
    script->CannonMine = engine::Template{"MineShell", [] {
                                              return MakeShell(true);
                                          }};
    script->ShootSound1 = engine::AudioClips::Get("explosion_small");
    script->ShootSound2 = engine::AudioClips::Get("kick");
    auto* sensor = cannon->AddComponent<shell::GameObjectSens>();
    sensor->checkRadius = kSea.cannonSight;
    sensor->CheckLayers = SeatShipLayers();
    script->CheckTarget = sensor;
    return script;
}

GameObject* MakeShell(bool mine) {
    GameObject* shell = GameObject::Create(mine ? "MineShell" : "Shell");
    shell->SetTag("CannonBall");
    shell->SetLayer(kSeaBallLayer);
    // Drag is what ends the flight: BigCannonBall waits for the speed to fall to ballFallsShortAt.
    // With mass 1 the impulse equals the starting speed, and continuous detection keeps a fast
    // shell from skipping past a ship between steps.
    auto* body = shell->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = 1.0f, .linearDrag = kSea.shellDrag, .gravityScale = 0.0f, .continuous = true});
    shell->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.2f});
    // A mine shell is drawn with the mine's own sprite at a scale of 0.6, so the two kinds look
    // different in flight.
    shell->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = mine ? "SeaMine" : "SeaShell", .scale = glm::vec2(mine ? 0.6f : 1.0f), .sortingOrder = 18});
    auto* script = shell->AddComponent<BigCannonBall>();
    script->IsMine = mine;
    script->Mine = engine::Template{"SeaMine", MakeSeaMine};
    script->Splash = engine::Template{"Splash", MakeSeaSplash};
    script->MinPower = kSea.shellPowerMin;
    script->MaxPower = kSea.shellPowerMax;
    script->LifeTime = kSea.shellLifetime;
    // Without rb the shell would get no push and no landing test, and would sit still until
    // LifeTime ran out.
    script->rb = body;
    return shell;
}

GameObject* MakeSeaMine() {
    GameObject* mine = GameObject::Create("SeaMine");
    mine->SetTag("Mine");
    mine->SetLayer(kSeaMineLayer);
    auto* body = mine->AddComponent<engine::Rigidbody2D>(
        engine::Rigidbody2DDef{.mass = 1.0f, .linearDrag = kSea.mineDrag, .gravityScale = 0.0f});
    mine->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.3f});
    // The bobbing scales this child only, so the collider on the root keeps its 0.3 radius.
    GameObject* drawing = GameObject::Create("Drawing", mine);
    drawing->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SeaMine", .sortingOrder = 8});
    AnimationClip bob{.name = "Bob", .length = 1.0f, .wrapMode = engine::WrapMode::Loop};
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        // Both axes get the same keys, so the mine shrinks evenly to 0.88 at 0.5 s and is back at
        // 1 when the loop restarts.
        bob.Curve("Drawing", axis,
                  {{0.0f, 1.0f, Interpolation::Smooth}, {0.5f, 0.88f, Interpolation::Smooth}, {1.0f, 1.0f}});
    }
    mine->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {bob}, .autoplay = "Bob"});
    auto* script = mine->AddComponent<SeaMineScript>();
    script->LifeTime = kSea.mineLifetime;
    script->Speed = kSea.minePush;
    script->Explosion = engine::Template{"Blast", MakeSeaBlast};
    script->StartSound = engine::AudioClips::Get("splash");
    script->rb = body;
    script->Source = mine->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.5f});
    auto* sensor = mine->AddComponent<shell::GameObjectSens>();
    sensor->checkRadius = kSea.mineSight;
    sensor->CheckLayers = SeatShipLayers();
    script->CheckTarget = sensor;
    return mine;
}

GameObject* MakePathFollower(bool shark, engine::Transform& path, glm::vec2 at) {
    GameObject* follower = GameObject::Create(shark ? "Shark" : "PassingShip");
    follower->SetLayer(kSeaHazardLayer);
    follower->GetTransform().SetPosition({at, 0.0f});
    // A kinematic body is not pushed by what it hits, so ships cannot knock it off its path.
    follower->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Kinematic});
    follower->AddComponent<engine::BoxCollider2D>(
        engine::BoxColliderDef{.size = shark ? glm::vec2(1.4f, 0.4f) : glm::vec2(1.9f, 0.7f)});
    GameObject* drawing = GameObject::Create("Drawing", follower);
    drawing->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = shark ? "SeaShark" : "SeaShip",
        .color = shark ? engine::Color::White() : engine::Color::FromBytes(120, 110, 100),
        .sortingOrder = shark ? 7 : 9});
    AnimationClip swim{.name = "Swim", .length = shark ? 0.8f : 1.6f, .wrapMode = engine::WrapMode::Loop};
    const float sway = shark ? 8.0f : 3.0f;
    // The first and last keys are equal, so the loop has no jump: a shark swings from -8 to 8
    // degrees by 0.4 s and back by 0.8 s.
    swim.Curve("Drawing", AnimatedProperty::RotationZ,
               {{0.0f, -sway, Interpolation::Smooth},
                {swim.length * 0.5f, sway, Interpolation::Smooth},
                {swim.length, -sway}});
    follower->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {swim}, .autoplay = "Swim"});
    auto* script = follower->AddComponent<SharkScript>();
    script->Path = &path;
    script->speed = shark ? 2.2f : 1.6f;
    return follower;
}

}  // namespace minigames
