/*
 * Builds the round's figures, items, goals and effects as object trees in code. Each maker creates
 * the objects, adds their components and then fills in the references that the gameplay scripts
 * work with. Names, tags and layers given here are a contract: animation curves find children by
 * path, MagnetBall tells magnets from goals by tag, and bots look for items by layer. The short
 * effects pair an animation or burst with a PooledEffect lifetime, so the two have to be changed
 * together.
 */
#include "minigames/arena/magnet/MagnetFigures.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/steering/WanderBehaviour.h"
#include "minigames/arena/magnet/MagnetBall.h"
#include "minigames/arena/magnet/MagnetGameController.h"
#include "minigames/arena/magnet/MagnetGoal.h"
#include "minigames/arena/magnet/MagnetPlayer.h"
#include "minigames/arena/magnet/MagneteSence.h"
#include "shell/camera/CameraShake.h"
#include "shell/pools/PooledEffect.h"
#include "shell/seats/BotKit.h"
#include "shell/seats/CandyTextColor.h"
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

// Standing still, and a waddle that sways the body while it walks.
std::vector<AnimationClip> FigureClips() {
    // The single keys put the body back to no tilt and full height, so a figure that stops in
    // mid-sway does not stay leaning. The path must match the "Facing" and "Body" objects made in
    // MakeMagnetPlayer.
    AnimationClip stop{.name = "PlayerStopAnimation", .length = 0.2f};
    stop.Curve("Facing/Body", AnimatedProperty::RotationZ, {{0.0f, 0.0f}});
    stop.Curve("Facing/Body", AnimatedProperty::ScaleY, {{0.0f, 1.0f}});
    AnimationClip walk{
        .name = "PlayerMoveChikkenAnimation", .length = 0.5f, .wrapMode = engine::WrapMode::Loop};
    // The tilt reaches 9 degrees to one side at a quarter of the loop and 9 to the other at three
    // quarters. It starts and ends at 0, so the loop has no jump.
    walk.Curve("Facing/Body", AnimatedProperty::RotationZ,
               {{0.0f, 0.0f, Interpolation::Smooth},
                {0.125f, 9.0f, Interpolation::Smooth},
                {0.375f, -9.0f, Interpolation::Smooth},
                {0.5f, 0.0f}});
    // The body is lowest at 0.25 s, just as the sway passes through upright.
    walk.Curve("Facing/Body", AnimatedProperty::ScaleY,
               {{0.0f, 1.0f, Interpolation::Smooth}, {0.25f, 0.94f, Interpolation::Smooth}, {0.5f, 1.0f}});
    return {stop, walk};
}

// The sparks around a magnet. Nothing shows at first: MagnetPlayer::Emit switches emission on and
// starts the system when it is needed.
engine::ParticleSystemDef MagnetField() {
    engine::ParticleSystemDef field;
    field.looping = true;
    field.playOnAwake = false;
    field.emissionEnabled = false;
    field.startLifetime = engine::FloatRange::Between(0.25f, 0.45f);
    field.startSpeed = engine::FloatRange::Between(-1.4f, -0.8f);  // drawn in toward the magnet
    field.startSize = engine::FloatRange::Between(0.08f, 0.16f);
    field.startColor = engine::ColorRange::Between(engine::Color::FromBytes(140, 220, 255, 230),
                                                   engine::Color::FromBytes(230, 250, 255, 200));
    // With lifetimes averaging 0.35 s, 26 sparks a second keep about 9 in the air.
    field.rateOverTime = 26.0f;
    field.shape = {engine::ParticleShapeKind::Circle, 0.55f};
    field.sprite = "MagnetSpark";
    // In world space, sparks already released stay where they are instead of being dragged along
    // by the walking figure.
    field.simulationSpace = engine::SimulationSpace::World;
    // Above a held item at 5 and below the body at 10.
    field.sortingOrder = 6;
    return field;
}

}  // namespace

// Puts each seat on its own physics layer, so seat 2 gets 13 + 2 = 15. Movement differs by kind: a
// bot gets a steering kit, a person only the names of two input axes.
GameObject* MakeMagnetPlayer(int seat, bool bot) {
    GameObject* figure = shell::MakeSeatFigure(seat, kMagnetPlayerLayerBase + seat);
    // Without gravity the field is seen from above, and drag brings a pushed figure to rest.
    // Rotation is frozen so that bumps do not spin it; for bots, Roam lifts the freeze and HeadFor
    // sets it again.
    auto* body = figure->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = 1.0f, .linearDrag = 4.0f, .gravityScale = 0.0f, .freezeRotation = true});
    figure->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.38f});
    auto* steps = figure->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.45f});
    auto* animation = figure->AddComponent<engine::Animation>(engine::AnimationDef{.clips = FigureClips()});

    // A bot faces along its right axis, a person along its up axis: the drawing and magnet turn.
    const float facing = bot ? -90.0f : 0.0f;
    // Only the drawing hangs under this holder. At -90 degrees, art drawn pointing up points
    // right, which is the way a bot faces. The magnet is a child of the figure itself and is given
    // the same angle separately.
    GameObject* holder = GameObject::Create("Facing", figure);
    holder->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, facing});
    GameObject* drawing = GameObject::Create("Body", holder);
    auto* sprite = drawing->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "MagnetFigure", .sortingOrder = 10});
    shell::DressInSeatColour(*figure, seat, {sprite});
    shell::DressSeatFigure(figure, seat,
                           {.hatParent = drawing, .hatPosition = {0.0f, 0.02f}, .hatSize = 0.5f});

    GameObject* magnet = GameObject::Create("Magnet" + std::string(shell::kSeatColours[seat]), figure);
    // MagnetBall's triggers recognise a magnet by this tag together with its MagneteSence; without
    // either, items would pass it by.
    magnet->SetTag("Finish");
    magnet->SetLayer(kMagnetLayer);
    // Either way the magnet sits 0.62 ahead of the figure. With its radius of 0.3 it reaches from
    // 0.32 to 0.92, so it slightly overlaps the body circle of 0.38 and leaves no gap between
    // them.
    magnet->GetTransform().SetLocalPosition(bot ? glm::vec3(0.62f, 0.0f, 0.0f)
                                                : glm::vec3(0.0f, 0.62f, 0.0f));
    magnet->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, facing});
    magnet->AddComponent<engine::CircleCollider2D>(
        engine::CircleColliderDef{.radius = 0.3f, .isTrigger = true});
    auto* sense = magnet->AddComponent<MagneteSence>();
    auto* field = magnet->AddComponent<engine::ParticleSystem>(MagnetField());
    GameObject* horseshoe = GameObject::Create("Horseshoe", magnet);
    horseshoe->GetTransform().SetLocalPosition({0.0f, -0.12f, 0.0f});
    horseshoe->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "MagnetHorseshoe", .sortingOrder = 11});

    auto* player = figure->AddComponent<MagnetPlayer>();
    sense->MagnetPlayer = player;
    player->IsAIPlayer = bot;
    // The magnet must be entry 0, since MagnetPlayer switches and checks the collider of that
    // entry alone.
    player->MyColliders = {engine::ObjectRef(magnet)};
    player->Particles = field;
    player->Anim = animation;
    player->Source = steps;
    player->Step1 = engine::AudioClips::Get("step_a");
    player->Step2 = engine::AudioClips::Get("step_b");
    player->rb = body;
    if (bot) {
        // The sensor's mask holds the single bit 1 << 8, so items that are held or delivered, on
        // layer 12, are not picked up. The kit gets the top bot speed, while MagnetPlayer draws
        // its own MoveSpeed when it is activated.
        const shell::BotKit kit = shell::AddBotKit(*figure, {.maxVelocity = kMagnet.botSpeedHigh,
                                                             .checkRadius = kMagnet.botSight,
                                                             .checkLayers = 1u << kLooseItemLayer});
        player->SteeringBasics = kit.steering;
        player->Sens = kit.sensor;
        player->Wander = kit.wander;
    } else {
        player->HorizontalAxys = shell::HorizontalAxis(seat);
        player->VertivcalAxys = shell::VerticalAxis(seat);
    }
    return figure;
}

// Turns a pool tag into an item. A tag other than the gold or bomb one gives a plain ball, so a
// misspelt tag does not fail here.
GameObject* MakeMagnetItem(const char* kind) {
    // Copied into a string so that the comparisons below look at the text and not at pointer
    // values.
    const std::string tag(kind);
    const bool gold = tag == "MagnetBall2";
    const bool bomb = tag == "MagnetBomb";
    // The name is more than a label: MagnetBall swaps it for the magnet's while held and restores
    // it on release, and MagnetPlayer::Sensors compares against it.
    GameObject* item = GameObject::Create("Ball");
    item->SetTag("Ball");
    item->SetLayer(kLooseItemLayer);
    auto* sprite = item->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = bomb ? "MagnetBombItem" : (gold ? "MagnetGoldItem" : "MagnetBallItem"), .sortingOrder = 3});
    auto* body = item->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = 0.35f, .linearDrag = 2.5f, .gravityScale = 0.0f, .freezeRotation = true});
    // A solid collider, unlike those of magnets and goals, so the item can be pushed about and
    // bounces off walls while still setting off their triggers.
    auto* collider = item->AddComponent<engine::CircleCollider2D>(
        engine::CircleColliderDef{.radius = 0.24f, .material = {.friction = 0.2f, .bounciness = 0.4f}});
    auto* source = item->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.6f});
    auto* ball = item->AddComponent<MagnetBall>();
    // MagnetBall reaches its own components through these fields and skips a step whose field is
    // not set, so a forgotten line here shows up as a missing effect and not as an error.
    ball->SR = sprite;
    ball->rb = body;
    ball->Col = collider;
    ball->Source = source;
    ball->IsGold = gold;
    ball->IsBomb = bomb;
    ball->HitSound = engine::AudioClips::GetAll({"bump", "impact"});
    ball->GoalSound = bomb ? engine::AudioClips::GetAll({"explosion"})
                           : (gold ? engine::AudioClips::GetAll({"coin_bonus"})
                                   : engine::AudioClips::GetAll({"coin", "score"}));
    return item;
}

// The flash has faded to nothing at 0.45 s, exactly when its lifetime ends. A longer clip needs a
// longer lifetime, or it would be cut off while still visible.
GameObject* MakeSpawnFlash() {
    GameObject* flash = GameObject::Create("MagnetLight");
    GameObject* ring = GameObject::Create("Ring", flash);
    ring->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "MagnetFlash", .sortingOrder = 2});
    AnimationClip burst{.name = "MagnetLightFlash", .length = 0.45f};
    // The same curve on both axes keeps the ring round while it grows from 0.2 to 1.6.
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        burst.Curve("Ring", axis, {{0.0f, 0.2f, Interpolation::Smooth}, {0.45f, 1.6f}});
    }
    burst.Curve("Ring", AnimatedProperty::ColorA, {{0.0f, 1.0f}, {0.2f, 0.9f}, {0.45f, 0.0f}});
    flash->AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = {burst}, .autoplay = "MagnetLightFlash"});
    flash->AddComponent<shell::PooledEffect>()->lifetime = 0.45f;
    return flash;
}

// One burst of 26 puffs at time 0 and nothing after it. The last puff is gone by 0.7 s, so the
// lifetime of 0.8 s lets all of them finish.
GameObject* MakeBombBlast() {
    GameObject* blast = GameObject::Create("Explosion");
    engine::ParticleSystemDef fire;
    fire.duration = 0.7f;
    fire.looping = false;
    fire.startLifetime = engine::FloatRange::Between(0.35f, 0.7f);
    fire.startSpeed = engine::FloatRange::Between(1.5f, 4.5f);
    fire.startSize = engine::FloatRange::Between(0.25f, 0.6f);
    fire.startColor = engine::ColorRange::Between(engine::Color::FromBytes(255, 220, 80),
                                                  engine::Color::FromBytes(240, 90, 40));
    fire.rateOverTime = 0.0f;
    fire.bursts = {{0.0f, 26}};
    fire.shape = {engine::ParticleShapeKind::Circle, 0.3f};
    fire.sprite = "MagnetPuff";
    fire.sortingOrder = 20;
    blast->AddComponent<engine::ParticleSystem>(fire);
    blast->AddComponent<shell::PooledEffect>()->lifetime = 0.8f;
    return blast;
}

GameObject* MakeMagnetGoal(int seat, MagnetGameController& controller, shell::CameraShake& shake) {
    GameObject* goal = GameObject::Create("Goal" + std::string(shell::kSeatColours[seat]));
    // The tag by which MagnetBall::OnTriggerEnter2D knows a goal. The collider below is a trigger,
    // so items enter the pad instead of bouncing off it.
    goal->SetTag("Rocket");
    goal->AddComponent<engine::CircleCollider2D>(
        engine::CircleColliderDef{.radius = 0.9f, .isTrigger = true});
    auto* pad = goal->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = "MagnetGoalPad", .sortingLayer = "Background", .sortingOrder = 2});
    shell::DressInSeatColour(*goal, seat, {pad});

    // The light that flashes when an item lands.
    GameObject* glow = GameObject::Create("Glow", goal);
    // Fully transparent at rest; only the flash clip makes it visible.
    glow->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = "MagnetGlow", .color = engine::Color::White().WithAlpha(0.0f), .sortingOrder = 1});
    // There is no autoplay: MagnetGoal restarts the clip by this name, so a rename has to be made
    // in both places.
    AnimationClip flash{.name = "MagnetLightGoatAnimation", .length = 0.5f};
    flash.Curve("Glow", AnimatedProperty::ColorA, {{0.0f, 0.0f}, {0.08f, 0.95f}, {0.5f, 0.0f}});
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        flash.Curve("Glow", axis, {{0.0f, 0.8f, Interpolation::Smooth}, {0.5f, 1.25f}});
    }
    auto* animation = goal->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {flash}});

    // The popup: the goal's text rises and fades.
    GameObject* popup = GameObject::Create("Popup", goal);
    // The text sits in a child so that the clip can move and scale it from the popup's own origin,
    // wherever the goal stands.
    GameObject* label = GameObject::Create("Label", popup);
    engine::TextStyle style{
        .fontSize = 0.7f, .bold = true, .alignment = engine::TextAnchor::MiddleCenter, .wrap = false};
    style.outlineColor = engine::Color::FromBytes(30, 30, 45);
    style.outlineWidth = 0.06f;
    // The text here is only a starting value; MagnetGoal::ShowPopup replaces it on each scoring
    // delivery.
    auto* text = label->AddComponent<engine::TextRenderer>(
        engine::TextRendererDef{.text = "+35", .style = style, .sortingOrder = 30});
    AnimationClip rise{.name = "GoalPopupRise", .length = 0.9f};
    rise.Curve("Label", AnimatedProperty::PositionY, {{0.0f, 0.0f, Interpolation::Smooth}, {0.9f, 1.1f}});
    // The text stays solid for 0.6 s, long enough to read, then fades over the last 0.3 s while
    // still rising.
    rise.Curve("Label", AnimatedProperty::ColorA, {{0.0f, 1.0f}, {0.6f, 1.0f}, {0.9f, 0.0f}});
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        rise.Curve("Label", axis, {{0.0f, 0.4f, Interpolation::Smooth}, {0.15f, 1.2f}, {0.3f, 1.0f}});
    }
    popup->AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = {rise}, .autoplay = "GoalPopupRise"});
    popup->AddComponent<shell::PooledEffect>()->lifetime = 0.9f;
    // Hidden until the first delivery, when ShowPopup switches it on.
    popup->SetActive(false);

    auto* tint = goal->AddComponent<shell::CandyTextColor>();
    // This link serves two purposes: the colouring, and MagnetGoal's way to the label when it
    // changes the text.
    tint->MyText = text;
    tint->ColorName = shell::SeatKey("Color", seat);

    auto* script = goal->AddComponent<MagnetGoal>();
    // The seat number is what the goal passes to AddScore, so it decides who gets the points.
    script->MyCount = seat;
    script->Controller = &controller;
    script->CandyTextColor = tint;
    script->Anim = animation;
    script->Prefab = popup;
    script->CameraShake = &shake;
    return goal;
}

}  // namespace minigames
