/*
 * Builds the plane round's objects in code: seat planes, bullets, target planes, wrecks, blasts
 * and balloons. Each function puts together one object and hands its parts to the script that runs
 * it. The pieces form a chain: a target plane carries the recipe for its wreck, and a wreck those
 * for its blast and splash. Tags and child names set here are relied on elsewhere, by the bullet's
 * collision code and by the animation curves, so they cannot be changed alone.
 */
#include "minigames/shooting/plane/PlaneFigures.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/PooledBurst.h"
#include "minigames/common/WaterMover.h"
#include "minigames/shooting/plane/BigPlaneDownScript.h"
#include "minigames/shooting/plane/BigPlaneScript.h"
#include "minigames/shooting/plane/PlaneBooletScript.h"
#include "minigames/shooting/plane/PlaneGamePlayer.h"
#include "shell/pools/PooledEffect.h"
#include "shell/seats/BotKit.h"
#include "shell/seats/SeatDress.h"
#include "shell/seats/SeatFigure.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::GameObject;
using engine::Interpolation;

// The four ways a wreck goes down: spinning either way, tumbling or sliding off as it shrinks
// toward the sea.
std::vector<AnimationClip> FallClips() {
    std::vector<AnimationClip> clips;
    // Both tables are read with the same index, one entry for each way down. The third clip, for
    // example, turns by 140 while it sinks 1.2; a positive drift, as in the second, lifts the
    // wreck instead.
    const float spins[4] = {300.0f, -300.0f, 140.0f, -80.0f};
    const float drifts[4] = {-0.6f, 0.5f, -1.2f, 0.9f};
    for (int i = 0; i < 4; ++i) {
        // The names must match those that BigPlaneDownScript::Start puts together: no number on
        // the first, then 2, 3 and 4.
        AnimationClip clip{
            .name = i == 0 ? std::string("PlaneDownAnimation") : "PlaneDownAnimation" + std::to_string(i + 1),
            .length = kPlane.wreckFalls};
        // "Base" is the name of the child that MakeWreck creates; the curves find it by that name,
        // so renaming one side alone would stop the fall.
        clip.Curve("Base", AnimatedProperty::RotationZ, {{0.0f, 0.0f}, {kPlane.wreckFalls, spins[i]}});
        clip.Curve("Base", AnimatedProperty::PositionY, {{0.0f, 0.0f}, {kPlane.wreckFalls, drifts[i]}});
        for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
            // Both axes follow the same curve down to 0.35, so the wreck shrinks without being
            // squashed.
            clip.Curve("Base", axis, {{0.0f, 1.0f, Interpolation::Smooth}, {kPlane.wreckFalls, 0.35f}});
        }
        // The fade stops at 0.6, which keeps the wreck visible until it bursts.
        clip.Curve("Base", AnimatedProperty::ColorA, {{0.0f, 1.0f}, {kPlane.wreckFalls, 0.6f}});
        clips.push_back(clip);
    }
    return clips;
}

// Makes a burst that is used once and removes itself. With sound set it also plays the small
// explosion; a caller that wants another noise passes false and adds its own source.
GameObject* MakeBlastBurst(const char* name, bool sound) {
    GameObject* blast = GameObject::Create(name);
    blast->AddComponent<engine::ParticleSystem>(
        BurstParticles({.sprite = "PlanePuff",
                        .count = 24,
                        .speed = engine::FloatRange::Between(1.5f, 4.0f),
                        .size = engine::FloatRange::Between(0.3f, 0.7f),
                        .from = engine::Color::FromBytes(255, 220, 90),
                        .to = engine::Color::FromBytes(90, 80, 80, 160),
                        .sortingOrder = 26,
                        .duration = 0.8f}));
    if (sound) {
        blast->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
            .clip = engine::AudioClips::Get("explosion_small"), .volume = 0.7f, .playOnAwake = true});
    }
    // The object outlasts the burst's 0.8 s by 0.4 s, which leaves late puffs and the sound some
    // time to finish.
    engine::Destroy(blast, 1.2f);
    return blast;
}

// Builds the wreck of a seat's target plane. The sprite and the smoke hang under Base because the
// clips move, turn and shrink that child, while the root stays put and holds the sound, the
// animation and the script.
GameObject* MakeWreck(int seat) {
    GameObject* wreck = GameObject::Create("PlaneWreck");
    GameObject* base = GameObject::Create("Base", wreck);
    auto* sprite = base->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = "TargetPlane", .color = engine::Color::FromBytes(200, 200, 200), .sortingOrder = 6});
    shell::DressInSeatColour(*wreck, seat, {sprite});
    GameObject* smoke = GameObject::Create("Smoke", base);
    smoke->AddComponent<engine::ParticleSystem>(
        BurstParticles({.sprite = "PlanePuff",
                        .count = 30,
                        .lifetime = engine::FloatRange::Between(0.4f, 0.8f),
                        .speed = engine::FloatRange::Between(0.2f, 0.6f),
                        .from = engine::Color::FromBytes(80, 80, 80, 200),
                        .to = engine::Color::FromBytes(160, 160, 160, 0),
                        .sortingOrder = 7,
                        .duration = kPlane.wreckFalls}));
    auto* source = wreck->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.6f});
    auto* script = wreck->AddComponent<BigPlaneDownScript>();
    script->Anim = wreck->AddComponent<engine::Animation>(engine::AnimationDef{.clips = FallClips()});
    script->Source = source;
    script->DownSound = engine::AudioClips::GetAll({"powerdown", "whoosh"});
    script->Base = base;
    // The clips' length, the smoke's duration and this delay all come from wreckFalls, so the
    // burst arrives just as the fall ends. Changing one alone would cut the fall short or leave
    // the wreck hanging.
    script->FallFor = kPlane.wreckFalls;
    script->Explosion = engine::Template{"WreckBlast", [] {
                                             return MakeBlastBurst("WreckBlast", true);
                                         }};
    script->Effect =
        engine::Template{"WreckSplash", [] {
                             // The burst is made without its explosion sound, since the Explosion
                             // template already brings one and both are spawned at the same
                             // moment.
                             GameObject* splash = MakeBlastBurst("WreckSplash", false);
                             splash->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
                                 .clip = engine::AudioClips::Get("splash"), .playOnAwake = true});
                             return splash;
                         }};
    return wreck;
}

}  // namespace

// Builds a seat's plane for a person or a bot. The body, collider, sounds and scripts sit on the
// root, while the sprites, the propeller and the hat hang under Base, which the player script also
// receives. The layer is kPlaneLayerBase plus the seat, so each seat's plane has a layer of its
// own.
GameObject* MakeSeatPlane(int seat, bool bot, const WorldRect& sky) {
    GameObject* plane = shell::MakeSeatFigure(seat, kPlaneLayerBase + seat);
    // Without gravity the plane keeps its height, the drag slows it when nothing pushes it, and
    // the frozen rotation stops collisions from spinning it.
    auto* body = plane->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = 1.0f, .linearDrag = 2.0f, .gravityScale = 0.0f, .freezeRotation = true});
    plane->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.5f});
    // Two sources let the two kinds of sound keep their own volumes: the one at 0.18 becomes the
    // player's Source, the one at 0.22 its ShieldSource.
    auto* engineHum = plane->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.18f});
    auto* guns = plane->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.22f});
    GameObject* base = GameObject::Create("Base", plane);
    // Sorting orders in these figures, from the bottom: wreck 6, its smoke 7, target 8, its flash
    // 9, then halo 11, seat plane 12, propeller 13, balloon 14, bullet 15 and bursts 26. A new
    // part has to find its place among them.
    base->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "PlaneHalo", .sortingOrder = 11});
    auto* sprite = base->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SeatPlane", .sortingOrder = 12});
    // The propeller's blur turns all round.
    GameObject* propeller = GameObject::Create("Propeller", base);
    // The nose points along +x, the right axis along which bullets fly, so the propeller and the
    // gun both lie on that side.
    propeller->GetTransform().SetLocalPosition({0.66f, 0.0f, 0.0f});
    propeller->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "PlanePuff",
                                  .color = engine::Color::FromBytes(240, 240, 240, 150),
                                  .scale = {0.5f, 1.4f},
                                  .sortingOrder = 13});
    AnimationClip spin{.name = "Propeller", .length = 0.2f, .wrapMode = engine::WrapMode::Loop};
    // The height goes from 1 through 0 to -1 and back in 0.2 s, which looks like a blade turning
    // seen from the side. The first and last values are equal, so the loop joins without a jump.
    // The empty path means the propeller itself, which holds the animation.
    spin.Curve("", AnimatedProperty::ScaleY, {{0.0f, 1.0f}, {0.1f, -1.0f}, {0.2f, 1.0f}});
    propeller->AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = {spin}, .autoplay = "Propeller"});
    shell::DressInSeatColour(*plane, seat, {sprite});
    shell::DressSeatFigure(plane, seat, {.hatParent = base, .hatPosition = {0.1f, 0.0f}, .hatSize = 0.4f});
    GameObject* gun = GameObject::Create("Gun", plane);
    // The gun point lies beyond the plane's own collider of radius 0.5: a bullet 0.34 long centred
    // at 0.85 reaches back only to 0.68.
    gun->GetTransform().SetLocalPosition({0.85f, 0.0f, 0.0f});

    auto* player = plane->AddComponent<PlaneGamePlayer>();
    player->IsAIPlayer = bot;
    // MakeTargetPlane builds its tag from the same parts, and a bullet compares its tag with the
    // target's to tell its own colour from another's, so the two must be spelled alike.
    player->BooletTag = std::string(shell::kSeatColours[seat]) + "Team";
    player->BooletTransform1 = gun;
    player->HorizontalAxys = shell::HorizontalAxis(seat);
    player->VertivcalAxys = shell::VerticalAxis(seat);
    player->FlySound = engine::AudioClips::Get("engine_hover");
    player->ShootSound1 = engine::AudioClips::Get("shot");
    player->ShootSound2 = engine::AudioClips::Get("tick");
    player->ShieldSource = guns;
    player->Source = engineHum;
    player->rb = body;
    player->Base = base;
    player->Sky = sky;
    // Only a bot is given the steering kit; a person's plane leaves SteeringBasics unset.
    if (bot) {
        const shell::BotKit kit =
            shell::AddBotKit(*plane, {.maxVelocity = kPlane.botSpeed, .checkRadius = 0.0f});
        player->SteeringBasics = kit.steering;
    }
    return plane;
}

// Makes a bullet that belongs to no team yet. PlaneBooletScript finds the scoring seat through the
// tag, so the team's tag must be on the bullet before it can score.
GameObject* MakePlaneBullet() {
    GameObject* bullet = GameObject::Create("Boolet");
    bullet->SetLayer(kPlaneBulletLayer);
    // The body is kinematic because PlaneBooletScript moves the bullet through its transform; the
    // trigger collider reports what it meets without pushing it.
    bullet->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Kinematic});
    bullet->AddComponent<engine::BoxCollider2D>(
        engine::BoxColliderDef{.size = {0.34f, 0.14f}, .isTrigger = true});
    bullet->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = "PlaneBullet", .color = engine::Color::FromBytes(255, 230, 110), .sortingOrder = 15});
    bullet->AddComponent<PlaneBooletScript>()->ForcePower = kPlane.bulletSpeed;
    return bullet;
}

// Builds a target plane in one seat's colour and with that team's tag, which decides whether a
// bullet gains or loses a point on it. Size, speed and health are left to BigPlaneScript, which
// sets them when the plane is enabled and spawned.
GameObject* MakeTargetPlane(int seat) {
    GameObject* plane = GameObject::Create("TargetPlane");
    plane->SetTag(std::string(shell::kSeatColours[seat]) + "Team");
    plane->SetLayer(kPlaneTargetLayer);
    plane->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Kinematic});
    // The box is given for scale 1. BigPlaneScript scales the whole object, so the box follows the
    // drawing: at a scale of 0.5 it would be 1.8 by 1.7.
    plane->AddComponent<engine::BoxCollider2D>(
        engine::BoxColliderDef{.size = {3.6f, 3.4f}, .isTrigger = true});
    auto* sprite = plane->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "TargetPlane", .sortingOrder = 8});
    shell::DressInSeatColour(*plane, seat, {sprite});
    // The flash is a second sprite one order above the plane. It starts hidden, and BigPlaneScript
    // shows it for a moment at each hit that takes health.
    GameObject* flash = GameObject::Create("WhiteBody", plane);
    flash->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = "TargetPlaneFlash", .color = engine::Color::White().WithAlpha(0.85f), .sortingOrder = 9});
    flash->SetActive(false);
    auto* script = plane->AddComponent<BigPlaneScript>();
    script->WhiteBody = flash;
    // The seat is captured by value because the wreck is made long after this call has returned.
    script->BigplaneDown = engine::Template{"PlaneWreck", [seat] {
                                                return MakeWreck(seat);
                                            }};
    script->HitSounds = engine::AudioClips::GetAll({"hit", "bump", "impact"});
    script->Source = plane->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.35f});
    return plane;
}

// Makes the blast for a plane that leaves no wreck. It comes from MakePooledBurst and has no timed
// Destroy like the one in MakeBlastBurst, since a pooled object must outlive its first use.
GameObject* MakePlaneBlast() {
    GameObject* blast = MakePooledBurst("Explosion", {.sprite = "PlanePuff",
                                                      .count = 26,
                                                      .speed = engine::FloatRange::Between(1.5f, 4.5f),
                                                      .size = engine::FloatRange::Between(0.3f, 0.8f),
                                                      .from = engine::Color::FromBytes(255, 210, 80),
                                                      .to = engine::Color::FromBytes(100, 80, 80, 140),
                                                      .sortingOrder = 26});
    blast->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
        .clip = engine::AudioClips::Get("explosion"), .volume = 0.6f, .playOnAwake = true});
    return blast;
}

// Makes a balloon that drifts across the sky. Its "Ball" tag is what makes a bullet stop at it;
// without the tag bullets would pass through. Speed is not set here, because HazardSpawner gives
// one to the WaterMover of each copy it makes.
GameObject* MakeBalloonHazard() {
    GameObject* balloon = GameObject::Create("Balloon");
    balloon->SetTag("Ball");
    balloon->SetLayer(kPlaneHazardLayer);
    balloon->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Kinematic});
    balloon->AddComponent<engine::CircleCollider2D>(
        engine::CircleColliderDef{.radius = 0.85f, .offset = {0.0f, 0.1f}, .isTrigger = true});
    balloon->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "PlaneBalloon", .sortingOrder = 14});
    auto* mover = balloon->AddComponent<WaterMover>();
    mover->IsHazard = true;
    mover->LifeTime = kPlane.hazardLifetime;
    return balloon;
}

}  // namespace minigames
