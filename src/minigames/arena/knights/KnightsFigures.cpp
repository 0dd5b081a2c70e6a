/*
 * Assembles the objects of the knights arena in code: the knights, the balloons, the smoke burst
 * and the floating score label. Each function creates a root object, adds physics, drawing, sound
 * and animation, and then wires these parts into the script that drives them. Clips reach child
 * objects by name, so the names \"Body\" and \"Label\" must match between clip and child. A
 * knight's drawing is a child of the root that holds the body and collider, so its scaling leaves
 * collisions unchanged.
 */
#include "minigames/arena/knights/KnightsFigures.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "minigames/arena/knights/BallonScript.h"
#include "minigames/arena/knights/BallonsController.h"
#include "minigames/arena/knights/KnightsGameController.h"
#include "minigames/arena/knights/KnightsPlayer.h"
#include "minigames/common/PooledBurst.h"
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

// The knight's three moods, all on its drawing: standing, a trot that bobs, and the lunge.
std::vector<AnimationClip> KnightClips() {
    // The standing clip writes a scale of 1 on both axes, so a trot or lunge cut short leaves no
    // stretched drawing behind.
    AnimationClip stop{.name = "KnightsStop", .length = 0.2f};
    stop.Curve("Body", AnimatedProperty::ScaleX, {{0.0f, 1.0f}});
    stop.Curve("Body", AnimatedProperty::ScaleY, {{0.0f, 1.0f}});
    AnimationClip move{.name = "KnightsMove", .length = 0.4f, .wrapMode = engine::WrapMode::Loop};
    // The body widens to 1.06 while it flattens to 0.95, which keeps its area nearly the same.
    // First and last keys are equal, so the loop has no jump.
    move.Curve("Body", AnimatedProperty::ScaleX,
               {{0.0f, 1.0f, Interpolation::Smooth}, {0.2f, 1.06f, Interpolation::Smooth}, {0.4f, 1.0f}});
    move.Curve("Body", AnimatedProperty::ScaleY,
               {{0.0f, 1.0f, Interpolation::Smooth}, {0.2f, 0.95f, Interpolation::Smooth}, {0.4f, 1.0f}});
    AnimationClip hit{.name = "KnightsHit", .length = 0.2f};
    // The lunge starts at once narrow and long, 0.9 by 1.15, and eases back to normal by the
    // clip's end.
    hit.Curve("Body", AnimatedProperty::ScaleX, {{0.0f, 0.9f}, {0.2f, 1.0f}});
    hit.Curve("Body", AnimatedProperty::ScaleY, {{0.0f, 1.15f}, {0.2f, 1.0f}});
    return {stop, move, hit};
}

}  // namespace

GameObject* MakeKnight(int seat, bool bot, KnightsGameController& controller, BallonsController& balloons) {
    // Each seat has its own layer, counted up from the base, which lets a bot's sensor pick out
    // the other knights.
    GameObject* knight = shell::MakeSeatFigure(seat, kKnightLayerBase + seat);
    // Drag slows a knight after a push, and the frozen rotation keeps bumps from spinning it.
    auto* body = knight->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = 1.0f, .linearDrag = 3.0f, .gravityScale = 0.0f, .freezeRotation = true});
    knight->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.42f});
    auto* steps = knight->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.5f});
    auto* jump = knight->AddComponent<engine::AudioSource>();
    auto* bounce = knight->AddComponent<engine::AudioSource>();
    auto* animation = knight->AddComponent<engine::Animation>(engine::AnimationDef{.clips = KnightClips()});

    // A bot faces along its right axis, a person along its up axis: the drawing and the lance turn.
    GameObject* drawing = GameObject::Create("Body", knight);
    if (bot) {
        drawing->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    }
    auto* sprite = drawing->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "Knight", .sortingOrder = 10});
    shell::DressInSeatColour(*knight, seat, {sprite});
    shell::DressSeatFigure(knight, seat,
                           {.hatParent = drawing, .hatPosition = {0.0f, -0.16f}, .hatSize = 0.64f});

    GameObject* lance = GameObject::Create("Lance", knight);
    // The bot's lance is the person's turned by -90 degrees, like the drawing: (0.24, 1.0) becomes
    // (1.0, -0.24), and the collider's width and height swap below. Changing one variant means
    // changing the other. The lance reaches from 0.75 to 1.25 ahead, clear of the body's radius of
    // 0.42.
    lance->GetTransform().SetLocalPosition(bot ? glm::vec3(1.0f, -0.24f, 0.0f)
                                               : glm::vec3(0.24f, 1.0f, 0.0f));
    auto* lanceCollider = lance->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{
        .size = bot ? glm::vec2(0.5f, 0.28f) : glm::vec2(0.28f, 0.5f), .isTrigger = true});
    // The lance starts switched off, so it touches nothing until its collider is enabled for a
    // strike.
    lanceCollider->SetEnabled(false);

    GameObject* dizzy = GameObject::Create("Dizzy", knight);
    dizzy->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    dizzy->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "DizzyStars", .scale = {1.6f, 1.6f}, .sortingOrder = 14});
    AnimationClip spin{.name = "DizzySpin", .length = 1.0f, .wrapMode = engine::WrapMode::Loop};
    // The empty path aims the curve at the object that holds the animation. A full turn from 0 to
    // 360 loops without a visible jump.
    spin.Curve("", AnimatedProperty::RotationZ, {{0.0f, 0.0f}, {1.0f, 360.0f}});
    dizzy->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {spin}, .autoplay = "DizzySpin"});
    // The stars start hidden; the player script receives the object below as Dizzy.
    dizzy->SetActive(false);

    auto* player = knight->AddComponent<KnightsPlayer>();
    player->Controller = &controller;
    player->BallonsController = &balloons;
    player->PlayerCount = seat;
    player->IsAiPlayer = bot;
    player->HorizontalAxys = shell::HorizontalAxis(seat);
    player->VertivcalAxys = shell::VerticalAxis(seat);
    player->MyCol = lanceCollider;
    player->Dizzy = dizzy;
    player->rb = body;
    player->Anim = animation;
    player->Source = steps;
    player->JumpSource = jump;
    player->BounceSource = bounce;
    player->StepSound = engine::AudioClips::GetAll({"step_a", "step_b"});
    player->JumpSound = engine::AudioClips::GetAll({"whoosh", "jump"});
    player->bounceSound = engine::AudioClips::GetAll({"bump", "bounce"});
    player->ImpactSound = engine::AudioClips::GetAll({"impact"});
    player->PopSound = engine::AudioClips::GetAll({"pop"});

    // The sensor's mask has one bit for each layer. A bonus moves every listed balloon that is not
    // a rainbow one to the taker's layer, so a bot that takes it then sees them all as its own
    // without a change to its mask.
    if (bot) {
        // Its own colour's balloons, the rainbow balloon and the other knights.
        const shell::BotKit kit =
            shell::AddBotKit(*knight, {.maxVelocity = kKnights.botRoamSpeed,
                                       .checkRadius = kKnights.botSightRadius,
                                       .checkLayers = (1u << kBalloonLayers[seat]) | (1u << kBonusLayer) |
                                                      shell::SeatLayers(kKnightLayerBase, seat)});
        player->SteeringBasics = kit.steering;
        kit.sensor->nearRadius = kKnights.botNearSight;
        player->CheckTarget = kit.sensor;
    }
    return knight;
}

// A negative seat asks for the rainbow balloon. The seat tables are read only when the seat is not
// negative, and a seat given here must lie within them.
GameObject* MakeBalloon(int seat) {
    const bool rainbow = seat < 0;
    GameObject* balloon = GameObject::Create(rainbow ? "Bonus" : std::string(shell::kSeatFigureNames[seat]));
    // Balloons turn away from objects tagged \"Box\", so this tag also makes them bounce off one
    // another.
    balloon->SetTag("Box");
    balloon->SetLayer(rainbow ? kBonusLayer : kBalloonLayers[seat]);
    auto* sprite = balloon->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = rainbow ? "BalloonRainbow" : "Balloon", .sortingOrder = 8});
    // No drag is set because BallonScript writes the velocity anew each frame.
    balloon->AddComponent<engine::Rigidbody2D>(
        engine::Rigidbody2DDef{.mass = 0.3f, .gravityScale = 0.0f, .freezeRotation = true});
    balloon->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.28f});
    // The balloon swells past its size to 1.12 and settles at 1. BallonScript plays this at a
    // random speed of 0.4 to 2, so the half second becomes anything from 1.25 down to 0.25
    // seconds.
    AnimationClip grow{.name = "BalloonStartAnimation", .length = 0.5f};
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        grow.Curve(
            "", axis,
            {{0.0f, 0.05f, Interpolation::Smooth}, {0.35f, 1.12f, Interpolation::Smooth}, {0.5f, 1.0f}});
    }
    auto* animation = balloon->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {grow}});
    auto* script = balloon->AddComponent<BallonScript>();
    // The rainbow balloon gets seat 0 only as a valid index; its script skips the seat colouring.
    script->PlayerNum = rainbow ? 0 : seat;
    script->IsRainbow = rainbow;
    script->Speed = rainbow ? kKnights.bonusBalloonSpeed : kKnights.balloonSpeed;
    script->MySprite = sprite;
    script->Anim = animation;
    return balloon;
}

GameObject* MakeSmoke() {
    return MakePooledBurst("Smoke", {.sprite = "SmokePuff",
                                     .from = engine::Color::FromBytes(255, 255, 255, 220),
                                     .to = engine::Color::FromBytes(200, 200, 210, 200)});
}

GameObject* MakeScoreLabel() {
    // The root is placed at the knight; the text rises from it and fades.
    GameObject* label = GameObject::Create("Text");
    // The moving text is a child because the clip writes its local height. The same curve on the
    // root would overwrite the place where the label was spawned.
    GameObject* shown = GameObject::Create("Label", label);
    engine::TextStyle style{
        .fontSize = 0.6f, .bold = true, .alignment = engine::TextAnchor::MiddleCenter, .wrap = false};
    style.outlineColor = engine::Color::FromBytes(40, 30, 50);
    style.outlineWidth = 0.05f;
    auto* text = shown->AddComponent<engine::TextRenderer>(
        engine::TextRendererDef{.text = "+1", .style = style, .sortingOrder = 30});
    label->AddComponent<shell::CandyTextColor>()->MyText = text;
    AnimationClip rise{.name = "LabelRise", .length = 0.8f};
    rise.Curve("Label", AnimatedProperty::PositionY, {{0.0f, 0.4f, Interpolation::Smooth}, {0.8f, 1.4f}});
    // The text stays opaque for 0.5 seconds and fades over the last 0.3.
    rise.Curve("Label", AnimatedProperty::ColorA, {{0.0f, 1.0f}, {0.5f, 1.0f}, {0.8f, 0.0f}});
    label->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {rise}, .autoplay = "LabelRise"});
    // The lifetime equals the clip's length, so the label is done just as it has faded; change
    // both together.
    label->AddComponent<shell::PooledEffect>()->lifetime = 0.8f;
    return label;
}

}  // namespace minigames
