/*
 * Builds a runner entirely in code: MakeRunner puts together the physics body, the sprites, the
 * two looping clips and a PlayerScript wired to the controller. Its short-lived effects come from
 * small builder functions, which are handed to the script as templates. Each effect carries a
 * DestroyByTime with its own life, so the script does not have to keep track of it. The clips
 * address the legs and the body by object name, so the names in Clip and in MakeRunner must agree.
 */
#include "minigames/vehicle/runner/RunnerFigures.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/PooledBurst.h"
#include "minigames/vehicle/runner/PlayerScript.h"
#include "minigames/vehicle/runner/RunGameController.h"
#include "minigames/vehicle/runner/RunnerTuning.h"
#include "shell/seats/SeatDress.h"
#include "shell/seats/SeatFigure.h"
#include "shell/winners/DestroyByTime.h"

namespace minigames {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::GameObject;
using engine::Interpolation;

GameObject* Burst(const char* name, const PooledBurstDef& def, const char* sound) {
    GameObject* burst = GameObject::Create(name);
    burst->AddComponent<engine::ParticleSystem>(BurstParticles(def));
    auto* end = burst->AddComponent<shell::DestroyByTime>();
    // Outlasts the longest-lived particle by 0.2 s: the remains, whose particles live up to 0.8 s,
    // get 1.0 s. A shorter life would cut the last particles off.
    end->LifeTime = def.lifetime.max + 0.2f;
    // A null sound means no AudioSource at all; the dust is silent this way.
    if (sound != nullptr) {
        burst->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
            .clip = engine::AudioClips::Get(sound), .volume = 0.6f, .playOnAwake = true});
    }
    return burst;
}

GameObject* Afterimage() {
    GameObject* image = GameObject::Create("Afterimage");
    // Order 8 lies under the legs (9 + seat) and the bodies (10 + seat), so the trail stays behind
    // the runners. PlayerScript::SpawnAfterimage sets the colour and the scale afterwards.
    image->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "RunnerBody", .sortingOrder = 8});
    image->AddComponent<shell::DestroyByTime>()->LifeTime = kRunner.afterimageLife;
    return image;
}

GameObject* Remains() {
    GameObject* remains = Burst("Remains",
                                {.sprite = "RunnerBits",
                                 .count = 10,
                                 .lifetime = engine::FloatRange::Between(0.4f, 0.8f),
                                 .speed = engine::FloatRange::Between(1.5f, 3.5f),
                                 .from = engine::Color::FromBytes(255, 200, 120),
                                 .to = engine::Color::FromBytes(120, 60, 40, 0)},
                                "break");
    return remains;
}

// Gives each moving part one curve: legA turns the front leg, legB the back leg, and bob lifts the
// body. As the clip loops, a curve should end on the value it starts with, or the part jumps at
// the seam; the run clip's front leg has 35 degrees both at 0 and at 0.3.
AnimationClip Clip(const char* name, float length, std::vector<engine::Keyframe> legA,
                   std::vector<engine::Keyframe> legB, std::vector<engine::Keyframe> bob) {
    AnimationClip clip{.name = name, .length = length, .wrapMode = engine::WrapMode::Loop};
    clip.Curve("LegFront", AnimatedProperty::RotationZ, std::move(legA));
    clip.Curve("LegBack", AnimatedProperty::RotationZ, std::move(legB));
    clip.Curve("Body", AnimatedProperty::PositionY, std::move(bob));
    return clip;
}

}  // namespace

GameObject* MakeRunner(int seat, RunGameController& controller) {
    GameObject* runner = shell::MakeSeatFigure(seat, kRunnerLayer);
    // Frozen rotation keeps the right axis, along which PlayerScript sets the speed, from tipping
    // when the runner hits an edge. Continuous detection keeps a dashing body from passing through
    // a thin collider between two steps.
    runner->AddComponent<engine::Rigidbody2D>(
        engine::Rigidbody2DDef{.gravityScale = kRunner.gravity, .freezeRotation = true, .continuous = true});
    // The collider takes full width and height, hence twice the half measures. With no friction
    // the ground does not brake the run, and a runner pressed against the face of a block can
    // still slide along it.
    runner->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{
        .size = {2.0f * kRunner.halfWidth, 2.0f * kRunner.halfHeight}, .material = {.friction = 0.0f}});
    runner->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.7f});
    GameObject* body = GameObject::Create("Body", runner);
    // A body is drawn over its own legs, which sit one order lower, and over the bodies of lower
    // seats.
    auto* sprite = body->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "RunnerBody", .sortingOrder = 10 + seat});
    for (const char* name : {"LegBack", "LegFront"}) {
        GameObject* leg = GameObject::Create(name, runner);
        // name[3] is the first letter after "Leg": F puts the front leg at 0.08, B the back leg at
        // -0.08.
        leg->GetTransform().SetLocalPosition({name[3] == 'F' ? 0.08f : -0.08f, -0.2f, 0.0f});
        leg->AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sprite = "RunnerLeg", .sortingOrder = 9 + seat});
    }
    shell::DressInSeatColour(*runner, seat, {sprite});
    shell::DressSeatFigure(runner, seat, {.hatParent = body, .hatPosition = {0.02f, 0.3f}, .hatSize = 0.4f});

    // StayAnim holds the legs still and lifts the body by 0.03 once a second. In RunAnimation the
    // legs swing against each other between 35 and -35 degrees, and the body rises twice per
    // cycle, at 0.075 and 0.225, when the legs pass each other. The controller plays both clips by
    // these names.
    auto* animation = runner->AddComponent<engine::Animation>(engine::AnimationDef{
        .clips =
            {Clip("StayAnim", 1.0f, {{0.0f, 0.0f}, {1.0f, 0.0f}}, {{0.0f, 0.0f}, {1.0f, 0.0f}},
                  {{0.0f, 0.0f, Interpolation::Smooth}, {0.5f, 0.03f, Interpolation::Smooth}, {1.0f, 0.0f}}),
             Clip("RunAnimation", 0.3f, {{0.0f, 35.0f}, {0.15f, -35.0f}, {0.3f, 35.0f}},
                  {{0.0f, -35.0f}, {0.15f, 35.0f}, {0.3f, -35.0f}},
                  {{0.0f, 0.0f}, {0.075f, 0.04f}, {0.15f, 0.0f}, {0.225f, 0.04f}, {0.3f, 0.0f}})},
        .autoplay = "StayAnim"});
    // OnSeatsChosen copies this list into AnimList, so a runner built after that would be missing
    // from the animations GameOver plays.
    controller.Anim.emplace_back(animation);

    auto* script = runner->AddComponent<PlayerScript>();
    script->Controller = &controller;
    // The body object, because it carries the sprite whose colour PlayerScript::Start copies for
    // the afterimages.
    script->MySR = body;
    // The values from kRunner replace the defaults in PlayerScript.h, so changing those defaults
    // does not change these runners.
    script->Movespeed = kRunner.runSpeed;
    script->SensorLenght = kRunner.sensorLength;
    script->frontSensorPos = {kRunner.sensorAhead, kRunner.sensorSide, 0.0f};
    script->FrontSideSensorPosition = kRunner.sensorDiagonal;
    // Clears bits 12 and 2, which gives 0xFFFFEFFB, so the forward and diagonal rays pass through
    // other runners. probeMask clears only bit 2, so the rays straight up and down can hit a
    // runner.
    script->layerMask = ~((1u << kRunnerLayer) | (1u << kRunnerUnseenLayer));
    script->probeMask = ~(1u << kRunnerUnseenLayer);
    script->Jump1 = engine::AudioClips::Get("jump");
    script->Jump2 = engine::AudioClips::Get("bounce");
    script->Powerup = engine::AudioClips::Get("powerup");
    script->SpeedPrefab = engine::Template{"Afterimage", Afterimage};
    // A lambda wraps Burst because the functions given to the templates here take no arguments.
    script->DustPrefab =
        engine::Template{"Dust", [] {
                             return Burst("Dust",
                                          {.sprite = "RunnerDust",
                                           .count = 5,
                                           .lifetime = engine::FloatRange::Between(0.2f, 0.4f),
                                           .speed = engine::FloatRange::Between(0.3f, 1.0f),
                                           .size = engine::FloatRange::Between(0.15f, 0.3f),
                                           .from = engine::Color::White().WithAlpha(0.7f),
                                           .to = engine::Color::White().WithAlpha(0.0f)},
                                          nullptr);
                         }};
    script->DeathPrefab = engine::Template{"Remains", Remains};
    script->FinishStarsPrefab =
        engine::Template{"FinishStars", [] {
                             return Burst("FinishStars",
                                          {.sprite = "RunnerStar",
                                           .count = 16,
                                           .lifetime = engine::FloatRange::Between(0.5f, 0.9f),
                                           .speed = engine::FloatRange::Between(1.5f, 3.0f),
                                           .from = engine::Color::FromBytes(255, 230, 90),
                                           .to = engine::Color::FromBytes(255, 255, 255, 0)},
                                          "coin");
                         }};
    return runner;
}

}  // namespace minigames
