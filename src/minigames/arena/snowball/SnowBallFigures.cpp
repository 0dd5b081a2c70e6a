/*
 * Builds the objects of the snowball round from code: the player figures, and templates for the
 * flying ball, the snow burst and the figure that falls out. A template holds a function that
 * makes a new object when called, so what it needs, such as seat or size, is captured by value.
 * MakeSnowBallPlayer creates the parts first and then wires them into SnowBallPlayer, which keeps
 * the templates for later use. Clips find their targets by child name, so Body and Speckles must
 * stay as named.
 */
#include "minigames/arena/snowball/SnowBallFigures.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/arena/snowball/MyBallCollision.h"
#include "minigames/arena/snowball/RemovePlayerPrefab.h"
#include "minigames/arena/snowball/SnowBallGameController.h"
#include "minigames/arena/snowball/SnowBallPlayer.h"
#include "minigames/arena/snowball/SnowBallScript.h"
#include "shell/knockdown/HitController.h"
#include "shell/seats/SeatDress.h"
#include "shell/seats/SeatFigure.h"
#include "shell/seats/Seats.h"
#include "shell/sensing/GameObjectSens.h"
#include "shell/winners/DestroyByTime.h"

namespace minigames {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::GameObject;
using engine::Interpolation;

// Standing, a bot's walk, a person's waddle: all on the figure's drawing.
std::vector<AnimationClip> FigureClips() {
    // Single keys at time 0 put back the three properties that the other clips move. Without them
    // a figure stopped in mid waddle would stay tilted or squashed; a clip that moves a further
    // property needs a key here too.
    AnimationClip stop{.name = "PlayerStopAnimation", .length = 0.2f};
    stop.Curve("Body", AnimatedProperty::RotationZ, {{0.0f, 0.0f}});
    stop.Curve("Body", AnimatedProperty::ScaleX, {{0.0f, 1.0f}});
    stop.Curve("Body", AnimatedProperty::ScaleY, {{0.0f, 1.0f}});
    AnimationClip walk{.name = "PlayerMoveAnimation", .length = 0.4f, .wrapMode = engine::WrapMode::Loop};
    walk.Curve("Body", AnimatedProperty::ScaleX,
               {{0.0f, 1.0f, Interpolation::Smooth}, {0.2f, 1.06f, Interpolation::Smooth}, {0.4f, 1.0f}});
    walk.Curve("Body", AnimatedProperty::ScaleY,
               {{0.0f, 1.0f, Interpolation::Smooth}, {0.2f, 0.95f, Interpolation::Smooth}, {0.4f, 1.0f}});
    AnimationClip waddle{
        .name = "PlayerMoveChikkenAnimation", .length = 0.36f, .wrapMode = engine::WrapMode::Loop};
    // One swing goes from -9 to 9 degrees and back in 0.36 s, ending where it began so that the
    // loop does not jump. The body dips to 0.95 at 0.09 and 0.27 s, midway between the extremes,
    // when it passes upright, so there are two dips per swing.
    waddle.Curve(
        "Body", AnimatedProperty::RotationZ,
        {{0.0f, -9.0f, Interpolation::Smooth}, {0.18f, 9.0f, Interpolation::Smooth}, {0.36f, -9.0f}});
    waddle.Curve("Body", AnimatedProperty::ScaleY,
                 {{0.0f, 1.0f, Interpolation::Smooth},
                  {0.09f, 0.95f, Interpolation::Smooth},
                  {0.18f, 1.0f},
                  {0.27f, 0.95f, Interpolation::Smooth},
                  {0.36f, 1.0f}});
    return {stop, walk, waddle};
}

// A ball rolls: its speckles turn over and over.
AnimationClip StoneClip() {
    AnimationClip roll{.name = "StoneAnimation", .length = 0.8f, .wrapMode = engine::WrapMode::Loop};
    // A full turn ends at the angle it began with, so the repeat does not show. Only the Speckles
    // child turns; the ball's own sprite stays still.
    roll.Curve("Speckles", AnimatedProperty::RotationZ, {{0.0f, 0.0f}, {0.8f, -360.0f}});
    return roll;
}

// The speckles take order + 1 so that they lie on the ball: the carried ball uses 11 and 12, above
// the figure's 10, and the flying one 12 and 13.
GameObject* MakeBallDrawing(GameObject* ball, int order) {
    ball->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SnowBall", .sortingOrder = order});
    GameObject* speckles = GameObject::Create("Speckles", ball);
    speckles->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SnowBallSpeckles", .sortingOrder = order + 1});
    return speckles;
}

}  // namespace

// `size` scales speed, flake size and radius but not the count or the times: at 0.6 the flakes
// start at 0.6 to 1.8 units per second, and there are still 14 of them.
engine::Template SnowBurstTemplate(float size) {
    return {"SnowBurst", [size] {
                GameObject* burst = GameObject::Create("SnowBurst");
                engine::ParticleSystemDef snow;
                snow.duration = 0.4f;
                snow.looping = false;
                snow.startLifetime = engine::FloatRange::Between(0.25f, 0.5f);
                snow.startSpeed = engine::FloatRange::Between(1.0f * size, 3.0f * size);
                snow.startSize = engine::FloatRange::Between(0.1f * size, 0.28f * size);
                snow.startColor = engine::ColorRange::Between(engine::Color::FromBytes(255, 255, 255),
                                                              engine::Color::FromBytes(200, 228, 255));
                snow.rateOverTime = 0.0f;
                // With no steady rate, this one burst at time 0 is the whole effect.
                snow.bursts = {{0.0f, 14}};
                snow.shape = {engine::ParticleShapeKind::Circle, 0.15f * size};
                snow.sprite = "SnowFlake";
                snow.sortingOrder = 22;
                burst->AddComponent<engine::ParticleSystem>(snow);
                // The last flake is gone after 0.5 s at most, so removing the object at 0.6 s cuts
                // none off.
                burst->AddComponent<shell::DestroyByTime>()->LifeTime = 0.6f;
                return burst;
            }};
}

engine::Template FlyingBallTemplate() {
    return {"SnowBall", [] {
                GameObject* ball = GameObject::Create("SnowBall");
                ball->SetTag("Ball");
                ball->SetLayer(kFlyingBallLayer);
                MakeBallDrawing(ball, 12);
                // Without drag or gravity the ball keeps its speed until it meets something. At
                // 0.05 against a figure's mass of 1.0 it is twenty times lighter, so its impact
                // barely shoves the figure.
                ball->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
                    .mass = 0.05f, .linearDrag = 0.0f, .gravityScale = 0.0f, .freezeRotation = true});
                ball->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.48f});
                ball->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {StoneClip()}});
                ball->AddComponent<SnowBallScript>()->SnowEffect = SnowBurstTemplate(1.0f);
                return ball;
            }};
}

engine::Template FallingFigureTemplate(int seat) {
    return {"RemovePlayer", [seat] {
                GameObject* falling = GameObject::Create("RemovePlayer");
                falling->SetTag("Fallen");
                auto* sprite = falling->AddComponent<engine::SpriteRenderer>(
                    engine::SpriteRendererDef{.sprite = "SnowFigure", .sortingOrder = 9});
                shell::DressInSeatColour(*falling, seat, {sprite});
                falling->AddComponent<engine::AudioSource>();
                AnimationClip tumble{.name = "Tumble", .length = 2.0f};
                // The figure barely fades for 1.2 s, then goes from 0.9 to nothing by 2.0 s, so it
                // is invisible by the time it is removed.
                tumble.Curve("", AnimatedProperty::ColorA, {{0.0f, 1.0f}, {1.2f, 0.9f}, {2.0f, 0.0f}});
                falling->AddComponent<engine::Animation>(
                    engine::AnimationDef{.clips = {tumble}, .autoplay = "Tumble"});
                // ForcePower is still 0 here; whoever creates the figure has to set it, or it
                // shrinks on the spot.
                falling->AddComponent<RemovePlayerPrefab>()->FallingSound =
                    engine::AudioClips::Get("powerdown");
                return falling;
            }};
}

GameObject* MakeSnowBallPlayer(int seat, bool bot, SnowBallGameController& controller,
                               GameObject* botPoints) {
    // A layer of its own per seat lets a bot's sensor leave out its own figure.
    GameObject* figure = shell::MakeSeatFigure(seat, kSnowPlayerLayerBase + seat);
    auto* body = figure->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = 1.0f, .linearDrag = 3.0f, .gravityScale = 0.0f, .freezeRotation = true, .continuous = true});
    figure->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.4f});
    auto* source = figure->AddComponent<engine::AudioSource>();
    GameObject* drawing = GameObject::Create("Body", figure);
    auto* sprite = drawing->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SnowFigure", .sortingOrder = 10});
    shell::DressInSeatColour(*figure, seat, {sprite});
    shell::DressSeatFigure(figure, seat,
                           {.hatParent = drawing, .hatPosition = {0.0f, 0.02f}, .hatSize = 0.5f});

    // The carried ball, part of the figure's body; hidden until walking has made it.
    GameObject* ball = GameObject::Create("Ball", figure);
    ball->SetLayer(kCarriedBallLayer);
    MakeBallDrawing(ball, 11);
    ball->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.48f});
    auto* ballAnim = ball->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {StoneClip()}});
    auto* carried = ball->AddComponent<MyBallCollision>();
    carried->SnowEffectPrefab = SnowBurstTemplate(0.8f);
    ball->SetActive(false);

    // The knock-down: a figure lying flat in the seat's colour while the player is hidden.
    GameObject* holder = GameObject::Create(figure->Name() + "HitController");
    // The holder stands outside the figure's hierarchy, so it stays active while the figure is
    // hidden and can show the fallen drawing.
    holder->AddComponent<engine::AudioSource>();
    GameObject* fallen = GameObject::Create("Fallen", holder);
    auto* fallenSprite = fallen->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SnowFallen", .sortingOrder = 9});
    shell::DressInSeatColour(*fallen, seat, {fallenSprite});
    fallen->SetActive(false);
    auto* knockDown = holder->AddComponent<shell::HitController>();
    knockDown->WispinPrefab = fallen;
    knockDown->Player = figure;
    knockDown->CarHitSound = engine::AudioClips::Get("bump");

    auto* player = figure->AddComponent<SnowBallPlayer>();
    player->Controller = &controller;
    player->IsAIPlayer = bot;
    player->HorizontalAxys = shell::HorizontalAxis(seat);
    player->VertivcalAxys = shell::VerticalAxis(seat);
    player->MySnowBall = ball;
    player->MyBallAnim = ballAnim;
    player->SnowBallPrefab = FlyingBallTemplate();
    player->CreateSnowEffectPrefab = SnowBurstTemplate(0.6f);
    player->RemovePlayer = FallingFigureTemplate(seat);
    player->HitControllerObject = holder;
    player->BotPoints = botPoints;
    player->Step1 = engine::AudioClips::Get("step_a");
    player->Step2 = engine::AudioClips::Get("step_b");
    player->Source = source;
    player->rb = body;
    player->Anim = figure->AddComponent<engine::Animation>(engine::AnimationDef{.clips = FigureClips()});
    // The ball was built before the player component existed, so the link back to it is set here.
    carried->SnowBallPlayer = player;
    if (bot) {
        auto* sensor = figure->AddComponent<shell::GameObjectSens>();
        sensor->checkRadius = kSnowBall.botSightRadius;
        // The mask starts empty and gains one bit for each other seat: with base B, seat 1 gets B,
        // B + 2 and so on but not B + 1, so a bot does not sense itself. A person gets no sensor,
        // and CheckTarget is left unset.
        sensor->CheckLayers = 0;
        for (int other = 0; other < shell::kSeats; ++other) {
            if (other != seat) {
                sensor->CheckLayers |= 1u << static_cast<uint32_t>(kSnowPlayerLayerBase + other);
            }
        }
        player->CheckTarget = sensor;
    }
    return figure;
}

}  // namespace minigames
