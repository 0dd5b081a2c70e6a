/*
 * Builds the arena's game objects from code: UFOs, floor traps and two effects. MakeUfo puts
 * together a body, colliders, sprites and a ring of eight pieces, then hands PoolPlayer the
 * references it works with. MakeTrap pairs a pad with an invisible glow and a disabled trigger,
 * which PoolTrapScript later animates and enables. Tags, clips and animated children are matched
 * by name, so a string changed here must also change where it is used.
 */
#include "minigames/arena/ufo/UfoFigures.h"
#include "minigames/common/PooledBurst.h"

#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/steering/WanderBehaviour.h"
#include "minigames/arena/ufo/PoolGameController.h"
#include "minigames/arena/ufo/PoolGameWhiteCircle.h"
#include "minigames/arena/ufo/PoolPlayer.h"
#include "minigames/arena/ufo/PoolTrapScript.h"
#include "minigames/arena/ufo/UFOLightRotation.h"
#include "minigames/arena/ufo/UFOcirclePartScript.h"
#include "shell/camera/CameraShake.h"
#include "shell/pools/PooledEffect.h"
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

// Eight pieces stand 45 degrees apart. At radius 0.6 their centres are about 0.46 apart, so
// colliders of radius 0.15 leave gaps of about 0.16.
constexpr int kRingParts = 8;
constexpr float kRingRadius = 0.6f;
// A ring piece's collider spans 0.45 to 0.75 from the centre, so it meets the hull's edge without
// overlapping it.
constexpr float kHullRadius = 0.45f;
const engine::PhysicsMaterial2D kBumper{.friction = 0.1f, .bounciness = 0.6f};

engine::ParticleSystemDef Burst(int count, float speed, float size, engine::Color from, engine::Color to) {
    return SpreadBurst("UfoSpark", from, to, count, speed, size);
}

}  // namespace

GameObject* MakeUfo(int seat, bool bot, PoolGameController& controller, shell::CameraShake& shake) {
    GameObject* ufo = shell::MakeSeatFigure(seat, kUfoLayerBase + seat);
    auto* body = ufo->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = kUfo.mass, .linearDrag = kUfo.drag, .angularDrag = 3.0f, .gravityScale = 0.0f});
    ufo->AddComponent<engine::CircleCollider2D>(
        engine::CircleColliderDef{.radius = kHullRadius, .material = kBumper});
    auto* engineSource =
        ufo->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = kUfo.restVolume});
    auto* hitSource = ufo->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.7f});

    // A bot faces along its right axis, a person along its up axis: the cockpit turns with it.
    GameObject* facing = GameObject::Create("Facing", ufo);
    facing->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, bot ? -90.0f : 0.0f});
    auto* hull = facing->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "UfoHull", .sortingOrder = 10});
    // A child of the UFO and not of Facing, so its spin leaves the cockpit alone; order 11 puts
    // the lamps between hull 10 and dome 12.
    GameObject* lights = GameObject::Create("Lights", ufo);
    lights->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "UfoLights", .sortingOrder = 11});
    lights->AddComponent<UFOLightRotation>();
    GameObject* dome = GameObject::Create("Dome", facing);
    dome->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "UfoDome", .sortingOrder = 12});

    // Gathers the renderers that take the seat's colour. The ring pieces join in the loop, so
    // DressInSeatColour has to come after it.
    std::vector<engine::Ref<engine::SpriteRenderer>> tinted = {hull};
    // Added before the loop because each ring piece keeps a reference to it.
    auto* player = ufo->AddComponent<PoolPlayer>();
    for (int i = 0; i < kRingParts; ++i) {
        // Piece 0 stands at 22.5 degrees, about (0.55, 0.23), and piece 1 at 67.5. The half-step
        // offset puts gaps, not pieces, on the x and y axes.
        const float angle = glm::radians(360.0f * static_cast<float>(i) / kRingParts + 22.5f);
        GameObject* part = GameObject::Create("RingPart", ufo);
        part->SetTag("Box");
        // The owner's layer, so that a bot's sensor, which looks for the other seats, does not
        // pick up its own ring.
        part->SetLayer(kUfoLayerBase + seat);
        part->GetTransform().SetLocalPosition(
            {kRingRadius * std::cos(angle), kRingRadius * std::sin(angle), 0.0f});
        // The piece is drawn along +x, so its angle minus 90 lays it across the radius: the one at
        // 22.5 degrees is turned to -67.5.
        part->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, glm::degrees(angle) - 90.0f});
        part->AddComponent<engine::CircleCollider2D>(
            engine::CircleColliderDef{.radius = 0.15f, .material = kBumper});
        tinted.emplace_back(part->AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sprite = "UfoRingPart", .sortingOrder = 9}));
        part->AddComponent<UFOcirclePartScript>()->PoolPlayer = player;
    }
    shell::DressInSeatColour(*ufo, seat, tinted);
    shell::DressSeatFigure(ufo, seat, {.hatPosition = {0.0f, 0.02f}, .hatSize = 0.5f});

    GameObject* ring = GameObject::Create("WhiteCircle", ufo);
    auto* ringSprite = ring->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "UfoWhiteRing", .sortingOrder = 13});
    ringSprite->SetEnabled(false);
    auto* flash = ring->AddComponent<PoolGameWhiteCircle>();
    flash->MySprite = ringSprite;

    player->PoolGameWhiteCircle = flash;
    player->CameraShake = &shake;
    player->PoolGameController = &controller;
    player->IsAIPlayer = bot;
    player->MySource = engineSource;
    player->EngineSound = engine::AudioClips::Get("engine_hover");
    player->HitSource = hitSource;
    player->HitSound1 = engine::AudioClips::Get("bump");
    player->HitSound2 = engine::AudioClips::Get("impact");
    player->DamageSound = engine::AudioClips::Get("explosion_small");
    player->rb = body;
    // Just one set of controls is filled in: a bot gets steering, sensor and wandering, a person
    // the seat's two input axes.
    if (bot) {
        const shell::BotKit kit =
            shell::AddBotKit(*ufo, {.maxVelocity = kUfo.botRoamSpeed,
                                    .checkRadius = kUfo.botSight,
                                    .checkLayers = shell::SeatLayers(kUfoLayerBase, seat)});
        player->SteeringBasics = kit.steering;
        player->Sencse = kit.sensor;
        player->Flocking = kit.wander;
    } else {
        player->HorizontalAxys = shell::HorizontalAxis(seat);
        player->VertivcalAxys = shell::VerticalAxis(seat);
    }
    return ufo;
}

PoolTrapScript* MakeTrap(glm::vec2 at, glm::vec2 size) {
    GameObject* trap = GameObject::Create("Trap");
    // A ring piece breaks only on a trigger whose object carries this tag, so the collider sits on
    // the tagged object itself.
    trap->SetTag("Finish");
    trap->GetTransform().SetPosition({at, 0.0f});
    // Drawn a little inside its square, so the pads read as tiles; the trap covers the square.
    const glm::vec2 drawn = size - glm::vec2(0.2f);
    // A trap of 2 by 2 is drawn 1.8 by 1.8, leaving 0.1 free on each side. The size must be above
    // 0.2 both ways, or the scale falls to zero or below.
    trap->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = "UfoTrapPad", .scale = drawn, .sortingLayer = "Background", .sortingOrder = 2});
    GameObject* glow = GameObject::Create("Glow", trap);
    glow->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "UfoTrapGlow",
                                  .color = engine::Color::White().WithAlpha(0.0f),
                                  .scale = drawn,
                                  .sortingLayer = "Background",
                                  .sortingOrder = 3});
    // Lighting up blinks a warning while the trap arms, then glows; going dark fades.
    AnimationClip on{.name = "PoolTrapOn", .length = 0.3f};
    // The glow holds 0.9, 0.2 and 0.9 for 0.05 s each, then climbs from 0.3 at 0.15 s to full at
    // 0.3 s. The blinking ends as armDelay, also 0.15 s, runs out, so a change to one needs the
    // other.
    on.Curve("Glow", AnimatedProperty::ColorA,
             {{0.0f, 0.9f, Interpolation::Constant},
              {0.05f, 0.2f, Interpolation::Constant},
              {0.1f, 0.9f, Interpolation::Constant},
              {0.15f, 0.3f},
              {0.3f, 1.0f}});
    AnimationClip off{.name = "PoolTrapOff", .length = 0.25f};
    // Starts at full, where the on clip ends, so a fully lit trap fades without a jump.
    off.Curve("Glow", AnimatedProperty::ColorA, {{0.0f, 1.0f}, {0.25f, 0.0f}});
    auto* animation = trap->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {on, off}});
    auto* hurt =
        trap->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{.size = size, .isTrigger = true});
    // Off at first, or the trap would hurt while dark; PoolTrapScript enables it after the arming
    // delay.
    hurt->SetEnabled(false);
    auto* script = trap->AddComponent<PoolTrapScript>();
    script->Anim = animation;
    script->Col = hurt;
    return script;
}

GameObject* MakeSparks() {
    GameObject* sparks = GameObject::Create("SmallExplosion");
    sparks->AddComponent<engine::ParticleSystem>(Burst(
        14, 3.5f, 0.22f, engine::Color::FromBytes(255, 240, 150), engine::Color::FromBytes(255, 120, 40)));
    sparks->AddComponent<shell::PooledEffect>()->lifetime = 0.7f;
    return sparks;
}

GameObject* MakeBlast() {
    GameObject* blast = GameObject::Create("BigExplosion");
    blast->AddComponent<engine::ParticleSystem>(Burst(
        40, 6.0f, 0.55f, engine::Color::FromBytes(255, 230, 120), engine::Color::FromBytes(230, 70, 40)));
    GameObject* flash = GameObject::Create("Flash", blast);
    flash->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "UfoWhiteRing", .sortingOrder = 24});
    AnimationClip grow{.name = "BlastFlash", .length = 0.5f};
    // The same curve on both axes keeps the ring round while its scale grows from 0.5 to 3.5, a
    // radius of about 0.41 to 2.87.
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        grow.Curve("Flash", axis, {{0.0f, 0.5f, Interpolation::Smooth}, {0.5f, 3.5f}});
    }
    grow.Curve("Flash", AnimatedProperty::ColorA, {{0.0f, 1.0f}, {0.5f, 0.0f}});
    blast->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {grow}, .autoplay = "BlastFlash"});
    blast->AddComponent<engine::AudioSource>(
        engine::AudioSourceDef{.clip = engine::AudioClips::Get("explosion"), .volume = 0.8f});
    blast->AddComponent<shell::PooledEffect>()->lifetime = 1.0f;
    return blast;
}

}  // namespace minigames
