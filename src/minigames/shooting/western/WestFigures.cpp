/*
 * Assembles the western round's objects in code: gunslingers, their bullets, and the bursts and
 * corpses they leave. MakeGunslinger builds the figure with its collider, sounds, animation and
 * two muzzles, then wires them into WestPlayer. Bullets, bursts and corpses are handed over as
 * templates, small functions that build a fresh object when one is needed. Physics layers keep
 * bullets apart from figures, so that a bot's sight can ignore bullets.
 */
#include "minigames/shooting/western/WestFigures.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/PooledBurst.h"
#include "minigames/shooting/western/PistolBooletScript.h"
#include "minigames/shooting/western/WestGameController.h"
#include "minigames/shooting/western/WestPlayer.h"
#include "shell/seats/SeatDress.h"
#include "shell/seats/SeatFigure.h"

namespace minigames {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::GameObject;
using engine::Interpolation;

// The walk: the body sways from foot to foot, leaning the way it goes.
AnimationClip WalkClip(const char* name, float lean) {
    // The first and last keys are equal, so the loop has no jump. With a lean of -4 the body
    // swings from -4 to 3 degrees and back, with 4 from 4 to 11. The curves find their target by
    // the name "Body", which must match the child made in MakeGunslinger.
    AnimationClip clip{.name = name, .length = 0.5f, .wrapMode = engine::WrapMode::Loop};
    clip.Curve(
        "Body", AnimatedProperty::RotationZ,
        {{0.0f, lean, Interpolation::Smooth}, {0.25f, lean + 7.0f, Interpolation::Smooth}, {0.5f, lean}});
    clip.Curve("Body", AnimatedProperty::ScaleX,
               {{0.0f, 1.0f, Interpolation::Smooth}, {0.25f, 1.05f, Interpolation::Smooth}, {0.5f, 1.0f}});
    return clip;
}

// Makes a one-off puff that cleans itself up. Particles start at 40 to 100 percent of the given
// speed, so 3.0 means 1.2 to 3.0. A null sound leaves the audio source out.
GameObject* Burst(const char* name, engine::Color from, engine::Color to, int count, float speed,
                  const char* sound) {
    GameObject* burst = GameObject::Create(name);
    burst->AddComponent<engine::ParticleSystem>(
        BurstParticles({.sprite = "WestPuff",
                        .count = count,
                        .speed = engine::FloatRange::Between(speed * 0.4f, speed),
                        .from = from,
                        .to = to,
                        .sortingOrder = 25,
                        .duration = 0.7f}));
    if (sound != nullptr) {
        burst->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
            .clip = engine::AudioClips::Get(sound), .volume = 0.8f, .playOnAwake = true});
    }
    // Half a second longer than the 0.7 s emission, which gives late particles time to fade. The
    // sound lives on the same object, so a clip longer than 1.2 s would be cut off.
    engine::Destroy(burst, 1.2f);
    return burst;
}

// The corpse lies in the Background sorting layer, apart from the living figures, and keeps the
// colour of its seat.
GameObject* MakeCorpse(int seat) {
    GameObject* corpse = GameObject::Create("Corpse");
    auto* sprite = corpse->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "WestCorpse", .sortingLayer = "Background", .sortingOrder = 6});
    shell::DressInSeatColour(*corpse, seat, {sprite});
    return corpse;
}

}  // namespace

GameObject* MakeWestBullet(bool ricochets) {
    GameObject* bullet = GameObject::Create("Bullet");
    bullet->SetTag("Bullet");
    bullet->SetLayer(kWestBulletLayer);
    // No gravity, since the scene is seen from above, and continuous detection because the bullet
    // is fast. The mass of 1 makes the impulse in PistolBooletScript equal to the speed in the
    // tuning.
    bullet->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = 1.0f, .gravityScale = 0.0f, .freezeRotation = true, .continuous = true});
    // Long ahead of its tip, so that it meets whatever it would pass between two physics steps
    // (a step's flight is shorter than the box), and never its own shooter behind it.
    bullet->AddComponent<engine::BoxCollider2D>(
        engine::BoxColliderDef{.size = {1.1f, 0.3f}, .offset = {0.45f, 0.0f}, .isTrigger = true});
    bullet->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "WestBullet", .sortingOrder = 18});
    auto* script = bullet->AddComponent<PistolBooletScript>();
    script->ForcePower = kWest.bulletSpeed;
    script->Lifetime = kWest.bulletLifetime;
    // This flag governs both the spark and the sound, so a volley that hits scenery with both
    // bullets ricochets once.
    script->IsSoundBoolet = ricochets;
    script->HitEffect =
        engine::Template{"Ricochet", [] {
                             return Burst("Ricochet", engine::Color::FromBytes(255, 240, 170),
                                          engine::Color::FromBytes(255, 170, 60), 8, 3.0f, nullptr);
                         }};
    // The breaking sound belongs to the smoke because the cover itself is destroyed on the hit.
    script->WestSmoke =
        engine::Template{"WestSmoke", [] {
                             return Burst("WestSmoke", engine::Color::FromBytes(190, 140, 90),
                                          engine::Color::FromBytes(230, 210, 180, 120), 16, 2.4f, "break");
                         }};
    // One entry is drawn evenly and "ricochet" is listed twice, so it is heard two times in three
    // and "bounce" once.
    script->Ricks = engine::AudioClips::GetAll({"ricochet", "ricochet", "bounce"});
    return bullet;
}

GameObject* MakeGunslinger(int seat, bool bot, WestGameController& controller, float angle) {
    // Each seat has its own physics layer, 10 plus the seat. Seats up to 9 stay below the bullet
    // layer at 20.
    GameObject* figure = shell::MakeSeatFigure(seat, kWestFigureLayerBase + seat);
    // At angle 0 the figure stands at (radius, 0) and is turned by 90 degrees, so its up axis
    // points to -x, the centre. At angle 90 it stands at (0, radius), turned by 180, and looks
    // down.
    const float radians = glm::radians(angle);
    figure->GetTransform().SetPosition(
        {kWest.circleRadius * std::cos(radians), kWest.circleRadius * std::sin(radians), 0.0f});
    // Facing the centre: the figure's up axis points inward.
    figure->GetTransform().SetEulerAngles({0.0f, 0.0f, angle + 90.0f});
    // The strong drag brings the figure to rest soon after its push ends.
    figure->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = 1.0f, .linearDrag = 8.0f, .gravityScale = 0.0f, .freezeRotation = true});
    figure->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = kWest.figureRadius});
    // Steps and guns have separate sources, so each keeps its own volume.
    auto* steps = figure->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.35f});
    auto* guns = figure->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.8f});
    auto* animation = figure->AddComponent<engine::Animation>(engine::AnimationDef{
        .clips = {WalkClip("PlayerMoveLeftAnimation", -4.0f), WalkClip("PlayerMoveRightAnimation", 4.0f)}});

    // The clips sway only this child, and the hat hangs on it to sway along. The collider and the
    // muzzles belong to the figure itself, so walking does not disturb the aim.
    GameObject* body = GameObject::Create("Body", figure);
    auto* sprite = body->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "WestFigure", .sortingOrder = 10});
    shell::DressInSeatColour(*figure, seat, {sprite});
    shell::DressSeatFigure(figure, seat, {.hatParent = body, .hatPosition = {0.0f, 0.0f}, .hatSize = 0.5f});

    auto* player = figure->AddComponent<WestPlayer>();
    // The bullet's box reaches 0.1 behind its origin, so from a muzzle at 0.75 its back edge lies
    // about 0.65 ahead of the figure's centre. Moving the muzzles closer or enlarging figureRadius
    // can make a volley touch its own shooter.
    for (int side = 0; side < 2; ++side) {
        GameObject* muzzle = GameObject::Create(side == 0 ? "MuzzleLeft" : "MuzzleRight", figure);
        // Outside the figure's own collider, the bullet's right axis toward the centre; the two
        // pistols point a little apart, so a volley covers what the slanted sight rays see.
        muzzle->GetTransform().SetLocalPosition({side == 0 ? -0.22f : 0.22f, 0.75f, 0.0f});
        // A bullet flies along its right axis, so 90 degrees sends it straight up the figure. The
        // left muzzle adds the spread and the right one subtracts it, which turns both outward.
        muzzle->GetTransform().SetLocalEulerAngles(
            {0.0f, 0.0f, 90.0f + (side == 0 ? kWest.pistolSpread : -kWest.pistolSpread)});
        player->ShootTransform[static_cast<size_t>(side)] = muzzle;
        // The side is captured by value because the template runs long after this loop has ended.
        // Only the left pistol's bullet ricochets.
        player->BooletPrefab[static_cast<size_t>(side)] =
            engine::Template{"Bullet", [side] {
                                 return MakeWestBullet(side == 0);
                             }};
        GameObject* flash = GameObject::Create("Flash", muzzle);
        flash->AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sprite = "WestFlash", .sortingOrder = 16});
        // Hidden until a shot shows it. The flashes are stored in the same left, right order as
        // the muzzles.
        flash->SetActive(false);
        player->FlashLights.push_back(flash);
    }
    // An empty child at the figure's own origin that marks a position and draws nothing.
    GameObject* centre = GameObject::Create("DeathWispinTransform", figure);
    player->DeathWispinTransform = centre;

    player->Controller = &controller;
    // The seat indexes the speed table directly, so it must be a valid entry there.
    player->Speed = kWest.walkSpeed[seat];
    player->IsAIPlayer = bot;
    // Every layer bit except the bullets' is set, so a bullet in flight cannot block or trigger a
    // bot's look.
    player->SightLayers = ~(1u << kWestBulletLayer);
    // A bot's straight look also takes the rocks, cacti and border as worth a shot: it fires
    // now and then even with nobody in line, and every shot turns it round.
    player->ColliderTeag = "Finish";
    player->ShootSource = guns;
    player->Shoot1 = engine::AudioClips::Get("shot");
    player->Shoot2 = engine::AudioClips::Get("shot");
    player->ReloadSound = engine::AudioClips::Get("open");
    player->Source = steps;
    player->Step1 = engine::AudioClips::Get("step_a");
    player->Step2 = engine::AudioClips::Get("step_b");
    player->Anim = animation;
    // The hit sound sits on the burst, so it does not depend on the figure's own sources.
    player->DiePrefab =
        engine::Template{"WestDie", [] {
                             return Burst("WestDie", engine::Color::FromBytes(210, 170, 120),
                                          engine::Color::FromBytes(240, 220, 190, 100), 22, 3.0f, "hit");
                         }};
    // The seat is copied into the template, so the corpse can be coloured without asking the
    // figure.
    player->DeathWispinPrefab = engine::Template{"Corpse", [seat] {
                                                     return MakeCorpse(seat);
                                                 }};
    return figure;
}

}  // namespace minigames
