/*
 * Builds the figures and effects of the hot-potato and snow rounds from engine components.
 * MakeDesertChick puts together one player: body, drawing, clips and sounds, then a DesertPlayer
 * wired to them, plus steering and a sensor for a bot. The effect builders go to DesertPlayer as
 * templates, which it instantiates when its figure is put out. Names and tags set here matter
 * elsewhere: the clip curves find their targets by path, and DesertPlayer tells an obstacle by its
 * "car" tag.
 */
#include "minigames/vehicle/desert/DesertFigures.h"
#include "minigames/common/PooledBurst.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/vehicle/desert/DesertGameController.h"
#include "minigames/vehicle/desert/DesertPlayer.h"
#include "minigames/vehicle/desert/SnowTuning.h"
#include "minigames/vehicle/desert/StoneDodge.h"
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

// Standing still, and the waddle: the body rocks side to side and bobs.
std::vector<AnimationClip> ChickClips() {
    // Holds the neutral pose with single keys. The walk can be cut off in mid-swing, so this clip
    // puts rotation and scale back to 0 and 1; without it a chick would stand tilted. The path
    // "Facing/Body" must match the objects named in MakeDesertChick.
    AnimationClip stop{.name = "PlayerStopAnimation", .length = 0.2f};
    stop.Curve("Facing/Body", AnimatedProperty::RotationZ, {{0.0f, 0.0f}});
    stop.Curve("Facing/Body", AnimatedProperty::ScaleX, {{0.0f, 1.0f}});
    stop.Curve("Facing/Body", AnimatedProperty::ScaleY, {{0.0f, 1.0f}});
    AnimationClip walk{
        .name = "PlayerMoveChikkenAnimation", .length = 0.36f, .wrapMode = engine::WrapMode::Loop};
    // One loop rocks the body from -9 to 9 degrees and back. The first and last keys are equal, so
    // the loop closes without a jump.
    walk.Curve("Facing/Body", AnimatedProperty::RotationZ,
               {{0.0f, -9.0f, Interpolation::Smooth}, {0.18f, 9.0f, Interpolation::Smooth}, {0.36f, -9.0f}});
    // Widest at 0.09 and 0.27 s, halfway through each swing as the body passes upright, which
    // gives two pulses to one rocking cycle.
    walk.Curve("Facing/Body", AnimatedProperty::ScaleX,
               {{0.0f, 1.0f, Interpolation::Smooth},
                {0.09f, 1.06f, Interpolation::Smooth},
                {0.18f, 1.0f, Interpolation::Smooth},
                {0.27f, 1.06f, Interpolation::Smooth},
                {0.36f, 1.0f}});
    return {stop, walk};
}

// Hangs from Facing rather than from the chick itself, so it keeps the same place beside the
// drawing for a person and a bot alike.
GameObject* MakeHeldDynamite(GameObject* facing) {
    GameObject* dynamite = GameObject::Create("Dynamite", facing);
    dynamite->GetTransform().SetLocalPosition({0.34f, 0.3f, 0.0f});
    dynamite->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -20.0f});
    dynamite->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "DesertDynamite", .sortingOrder = 14});
    GameObject* spark = GameObject::Create("Spark", dynamite);
    spark->GetTransform().SetLocalPosition({0.0f, 0.36f, 0.0f});
    spark->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "DesertSpark", .sortingOrder = 15});
    AnimationClip flicker{.name = "Flicker", .length = 0.16f, .wrapMode = engine::WrapMode::Loop};
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        flicker.Curve("Spark", axis, {{0.0f, 0.7f}, {0.08f, 1.25f}, {0.16f, 0.7f}});
    }
    // A quarter turn in each loop, after which the angle jumps back to 0 as the scale returns to
    // its smallest.
    flicker.Curve("Spark", AnimatedProperty::RotationZ, {{0.0f, 0.0f}, {0.16f, 90.0f}});
    dynamite->AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = {flicker}, .autoplay = "Flicker"});
    // Starts hidden; DesertPlayer shows and hides this one object as the dynamite changes hands.
    dynamite->SetActive(false);
    return dynamite;
}

// Its active state doubles as the stun flag: DesertPlayer starts no second stun while this object
// is active.
GameObject* MakeDizzy(GameObject* chick) {
    GameObject* dizzy = GameObject::Create("Dizzy", chick);
    dizzy->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "DesertDizzy", .scale = {1.4f, 1.4f}, .sortingOrder = 16});
    AnimationClip spin{.name = "DizzySpin", .length = 1.0f, .wrapMode = engine::WrapMode::Loop};
    spin.Curve("", AnimatedProperty::RotationZ, {{0.0f, 0.0f}, {1.0f, 360.0f}});
    dizzy->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {spin}, .autoplay = "DizzySpin"});
    dizzy->SetActive(false);
    return dizzy;
}

// Fixes the sprite and the closing range for the three bursts below, so they differ just in
// colours, count, speed and size.
engine::ParticleSystemDef Burst(engine::Color from, engine::Color to, int count, float speed, float size) {
    return SpreadBurst("DesertPuff", from, to, count, speed, size, engine::FloatRange::Between(0.35f, 0.7f));
}

}  // namespace

GameObject* MakeDesertChick(int seat, bool bot, bool snow, DesertGameController& controller) {
    GameObject* chick = shell::MakeSeatFigure(seat, kChickLayerBase + seat);
    // With mass 1, the bump impulse in DesertPlayer equals the speed it adds, and the drag then
    // wears that speed off. Rotation is frozen because scripts set the facing, and a collision
    // must not turn the figure.
    auto* body = chick->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = 1.0f, .linearDrag = 4.0f, .gravityScale = 0.0f, .freezeRotation = true});
    chick->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.36f});
    auto* source = chick->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.6f});
    auto* animation = chick->AddComponent<engine::Animation>(engine::AnimationDef{.clips = ChickClips()});

    // A bot faces along its right axis, a person along its up axis: the drawing turns to match.
    GameObject* facing = GameObject::Create("Facing", chick);
    // Turning by -90 degrees takes the drawing's up, (0, 1), to (1, 0), the right axis along which
    // a bot looks.
    if (bot) {
        facing->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    }
    GameObject* drawing = GameObject::Create("Body", facing);
    auto* sprite = drawing->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = snow ? "SnowChick" : "DesertChick", .sortingOrder = 10});
    shell::DressInSeatColour(*chick, seat, {sprite});
    shell::DressSeatFigure(chick, seat,
                           {.hatParent = drawing, .hatPosition = {0.0f, -0.05f}, .hatSize = 0.5f});

    auto* player = chick->AddComponent<DesertPlayer>();
    player->Controller = &controller;
    player->IsAIPlayer = bot;
    player->IsSnowGame = snow;
    player->HorizontalAxys = shell::HorizontalAxis(seat);
    player->VertivcalAxys = shell::VerticalAxis(seat);
    // The controller schedules SpawnWaves in the hot-potato round alone, so a snow chick is never
    // handed a dynamite and needs no object for it.
    player->BombPrefab = snow ? nullptr : MakeHeldDynamite(facing);
    player->DizzyPrefab = MakeDizzy(chick);
    player->DiePrefab = snow ? engine::Template{"SnowPuff", MakeSnowPuff}
                             : engine::Template{"DesertScorch", MakeDesertScorch};
    // In the snow ExplosionPrefab stays empty; DesertPlayer tests it before instantiating.
    if (!snow) {
        player->ExplosionPrefab = engine::Template{"DesertExplosion", MakeDesertExplosion};
    }
    player->rb = body;
    player->Anim = animation;
    player->Source = source;
    player->Step1 = engine::AudioClips::Get("step_a");
    player->Step2 = engine::AudioClips::Get("step_b");
    player->Drop1 = engine::AudioClips::Get("bump");
    player->Drop2 = engine::AudioClips::Get("hit");
    player->bounce = engine::AudioClips::Get("bounce");

    if (bot) {
        // In the snow the mask is the stone layer alone, bit 20, so the sensor passes over the
        // other chicks.
        const shell::BotKit kit = shell::AddBotKit(
            *chick, {.maxVelocity = kDesert.botRoamSpeed,
                     .checkRadius = snow ? kSnow.dodgeSight : kDesert.botSightRadius,
                     .checkLayers = snow ? 1u << kStoneLayer : shell::SeatLayers(kChickLayerBase, seat)});
        player->SteeringBasics = kit.steering;
        player->CheckTarget = kit.sensor;
        // DesertPlayer does not read the sensor in the snow round; StoneDodge works from it
        // instead.
        if (snow) {
            auto* dodge = chick->AddComponent<StoneDodge>();
            dodge->CheckTarget = kit.sensor;
            dodge->panicDistance = kSnow.dodgePanic;
        }
    }
    return chick;
}

GameObject* MakeDesertExplosion() {
    GameObject* blast = GameObject::Create("Explosion");
    blast->AddComponent<engine::ParticleSystem>(
        Burst(engine::Color::FromBytes(255, 220, 90), engine::Color::FromBytes(240, 90, 30), 26, 5.0f, 0.7f));
    // A child of the blast, so the timed Destroy below removes the smoke together with it.
    GameObject* smoke = GameObject::Create("Smoke", blast);
    smoke->AddComponent<engine::ParticleSystem>(Burst(engine::Color::FromBytes(90, 80, 80, 220),
                                                      engine::Color::FromBytes(150, 140, 130, 180), 14, 2.0f,
                                                      0.9f));
    blast->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
        .clip = engine::AudioClips::Get("explosion"), .volume = 0.9f, .playOnAwake = true});
    engine::Destroy(blast, 1.5f);
    return blast;
}

// Has no timed Destroy, unlike the bursts, so the mark stays on the ground after the blast is
// gone.
GameObject* MakeDesertScorch() {
    GameObject* scorch = GameObject::Create("Scorch");
    scorch->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "DesertScorch", .sortingLayer = "Background", .sortingOrder = 3});
    return scorch;
}

GameObject* MakeSnowPuff() {
    GameObject* puff = GameObject::Create("SnowPuff");
    puff->AddComponent<engine::ParticleSystem>(
        Burst(engine::Color::White(), engine::Color::FromBytes(200, 225, 240), 18, 3.0f, 0.5f));
    puff->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
        .clip = engine::AudioClips::Get("break"), .volume = 0.8f, .playOnAwake = true});
    // The puff schedules its own end, so whoever instantiates it need not keep hold of it.
    engine::Destroy(puff, 1.0f);
    return puff;
}

GameObject* MakeDesertObstacle(const char* sprite, glm::vec2 at, float radius) {
    GameObject* obstacle = GameObject::Create(sprite);
    // DesertPlayer compares against this tag in ObstacleAhead and OnCollisionEnter2D; under
    // another one, bots would not stop for the obstacle and running into it would stun nobody.
    obstacle->SetTag("car");
    obstacle->GetTransform().SetPosition({at, 0.0f});
    // Static, so a chick's bump cannot shift it.
    obstacle->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    obstacle->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = radius});
    obstacle->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = sprite, .sortingOrder = 6});
    return obstacle;
}

}  // namespace minigames
