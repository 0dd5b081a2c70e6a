/*
 * Builds the objects of the rocket arena in code: figures, rockets, pickups, crates, mummies and
 * their short-lived effects. Each maker assembles the bodies, colliders, drawings and clips, then
 * hands the scripts references to the parts, sounds and templates they use during play. Objects
 * recognise each other by tag and layer, so a "Finish" area breaks crates and wakes mummies
 * without knowing either. Clips find the parts they move by object name, which ties those names to
 * the curves.
 */
#include "minigames/shooting/rocket/RocketFigures.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/AmmoScript.h"
#include "minigames/common/PooledBurst.h"
#include "minigames/shooting/rocket/ActiveMummyScript.h"
#include "minigames/shooting/rocket/BirdSizeScript.h"
#include "minigames/shooting/rocket/BoxScript.h"
#include "minigames/shooting/rocket/MummyParentScript.h"
#include "minigames/shooting/rocket/MummySlip.h"
#include "minigames/shooting/rocket/RocketPlayer.h"
#include "minigames/shooting/rocket/RocketPrefabScript.h"
#include "shell/effects/PlayerParticlesEffect.h"
#include "shell/knockdown/HitController.h"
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
using engine::Color;
using engine::GameObject;
using engine::Interpolation;

// Standing, walking (the body bobs and sways) and the recoil of a shot.
std::vector<AnimationClip> FigureClips() {
    // Single keys at rest values put back the scale and tilt that the other two clips may have
    // left on the body.
    AnimationClip stand{.name = "PlayerRocketStand", .length = 0.2f};
    stand.Curve("Body", AnimatedProperty::ScaleX, {{0.0f, 1.0f}});
    stand.Curve("Body", AnimatedProperty::ScaleY, {{0.0f, 1.0f}});
    stand.Curve("Body", AnimatedProperty::RotationZ, {{0.0f, 0.0f}});
    // The first and last keys match, so the loop has no jump. The width peaks at 0.1 s and 0.3 s,
    // once for each swing of the body from one side to the other.
    AnimationClip move{.name = "PlayerRocketMove", .length = 0.4f, .wrapMode = engine::WrapMode::Loop};
    move.Curve("Body", AnimatedProperty::RotationZ,
               {{0.0f, -7.0f, Interpolation::Smooth}, {0.2f, 7.0f, Interpolation::Smooth}, {0.4f, -7.0f}});
    move.Curve("Body", AnimatedProperty::ScaleX,
               {{0.0f, 1.0f, Interpolation::Smooth},
                {0.1f, 1.06f, Interpolation::Smooth},
                {0.2f, 1.0f, Interpolation::Smooth},
                {0.3f, 1.06f, Interpolation::Smooth},
                {0.4f, 1.0f}});
    // Squashes the body to 0.82 of its height and 1.14 of its width, then eases both back to 1, so
    // the clip ends in the normal shape.
    AnimationClip shoot{.name = "PlayerRocketShoot", .length = 0.25f};
    shoot.Curve("Body", AnimatedProperty::ScaleY, {{0.0f, 0.82f, Interpolation::Smooth}, {0.25f, 1.0f}});
    shoot.Curve("Body", AnimatedProperty::ScaleX, {{0.0f, 1.14f, Interpolation::Smooth}, {0.25f, 1.0f}});
    return {stand, move, shoot};
}

// Particle lifetimes spread from half of life up to life: a life of 0.5 gives particles lasting
// 0.25 to 0.5 s.
engine::ParticleSystemDef Burst(Color from, Color to, int count, float speed, float size, float life) {
    return SpreadBurst("RocketPuff", from, to, count, speed, size,
                       engine::FloatRange::Between(life * 0.5f, life), life);
}

GameObject* MakeEffect(const char* name, const engine::ParticleSystemDef& particles, const char* sound,
                       float volume, float life) {
    GameObject* effect = GameObject::Create(name);
    effect->AddComponent<engine::ParticleSystem>(particles);
    // A null sound leaves the effect without an audio source, and volume then goes unused.
    if (sound != nullptr) {
        effect->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
            .clip = engine::AudioClips::Get(sound), .volume = volume, .playOnAwake = true});
    }
    // Removal is scheduled at creation, so no caller has to keep track of the effect. Pick a life
    // longer than the particles': the blast gives its particles 0.7 s and the whole effect 1.2 s.
    engine::Destroy(effect, life);
    return effect;
}

GameObject* MakeRocketExplosion() {
    return MakeEffect(
        "RocketExplosion",
        Burst(Color::FromBytes(255, 220, 90), Color::FromBytes(230, 80, 30, 0), 18, 3.5f, 0.5f, 0.5f),
        "explosion_small", 0.7f, 1.0f);
}

// The sprite's name also becomes the object's name. A higher order draws over a lower one within
// the "Background" layer.
GameObject* MakeScorch(const char* sprite, float size, int order) {
    GameObject* scorch = GameObject::Create(sprite);
    scorch->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = sprite, .scale = {size, size}, .sortingLayer = "Background", .sortingOrder = order});
    engine::Destroy(scorch, 6.0f);
    return scorch;
}

GameObject* MakeWallFlash() {
    GameObject* flash = GameObject::Create("RocketFlash");
    flash->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "RocketFlash", .sortingOrder = 24});
    // The flash grows from 0.4 to 1.3 of its size while its alpha falls to 0. Removal at 0.25 s
    // comes just after the clip's 0.2 s, so it is already invisible when it goes.
    AnimationClip fade{.name = "Flash", .length = 0.2f};
    fade.Curve("", AnimatedProperty::ScaleX, {{0.0f, 0.4f}, {0.2f, 1.3f}});
    fade.Curve("", AnimatedProperty::ScaleY, {{0.0f, 0.4f}, {0.2f, 1.3f}});
    fade.Curve("", AnimatedProperty::ColorA, {{0.0f, 1.0f}, {0.2f, 0.0f}});
    flash->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {fade}, .autoplay = "Flash"});
    engine::Destroy(flash, 0.25f);
    return flash;
}

// A crate's blast: a short-lived "Finish" trigger that hurts figures, breaks crates and wakes
// mummies within its radius.
GameObject* MakeBlast() {
    GameObject* blast = MakeEffect(
        "RocketBlast",
        Burst(Color::FromBytes(255, 235, 120), Color::FromBytes(220, 60, 20, 0), 34, 6.0f, 0.9f, 0.7f),
        "explosion", 0.9f, 1.2f);
    // The harmful area is a child with a life of its own, so it can end at kRocket.blastLife while
    // the particles and sound play on for the effect's 1.2 s.
    GameObject* area = GameObject::Create("BlastArea", blast);
    // BoxScript and MummySlip both look for this tag in their trigger handlers; with another tag
    // the blast would pass them by.
    area->SetTag("Finish");
    area->AddComponent<engine::CircleCollider2D>(
        engine::CircleColliderDef{.radius = kRocket.blastRadius, .isTrigger = true});
    // The ring is scaled by the same value as the collider's radius, so changing
    // kRocket.blastRadius changes the reach and its drawing together.
    area->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "RocketBlastRing",
                                  .scale = {kRocket.blastRadius, kRocket.blastRadius},
                                  .sortingOrder = 23});
    engine::Destroy(area, kRocket.blastLife);
    MakeScorch("RocketScorch", 1.6f, 4)->GetTransform().SetParent(&blast->GetTransform(), false);
    return blast;
}

GameObject* MakeDebris() {
    return MakeEffect(
        "CrateDebris",
        Burst(Color::FromBytes(190, 130, 70), Color::FromBytes(120, 80, 40, 0), 14, 3.0f, 0.35f, 0.6f),
        "break", 0.8f, 1.0f);
}

GameObject* MakePickupPuff() {
    return MakeEffect("PickupPuff",
                      Burst(Color::White(), Color::FromBytes(255, 255, 200, 0), 10, 2.0f, 0.3f, 0.4f),
                      nullptr, 0.0f, 0.6f);
}

// Sets no removal time, unlike the effects above, so the fallen figure stays on the ground. The
// seat is needed to dress it in that player's colour.
GameObject* MakeDeath(int seat) {
    GameObject* death = GameObject::Create("RocketDeath");
    auto* sprite = death->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "RocketFallen", .sortingLayer = "Background", .sortingOrder = 6});
    shell::DressInSeatColour(*death, seat, {sprite});
    return death;
}

// The grow-in drawing of a pickup or crate; the collider stays on the root at its full size.
void AddGrowingDrawing(GameObject* item, const char* sprite, float size, int order) {
    // The name matters: the TNT fuse clip in CrateTemplate addresses its colour curves to
    // "Drawing".
    GameObject* drawing = GameObject::Create("Drawing", item);
    drawing->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = sprite, .sortingOrder = order});
    drawing->AddComponent<BirdSizeScript>()->NeedSize = size;
}

GameObject* MakeHeldRocket(GameObject* figure, bool bot) {
    GameObject* held = GameObject::Create("MyRocket", figure);
    // A person faces along the figure's up axis, a bot along its right axis; the rocket flies
    // along its own right axis from where it is held.
    held->GetTransform().SetLocalPosition(bot ? glm::vec3(kRocket.heldRocketAhead, 0.0f, 0.0f)
                                              : glm::vec3(0.0f, kRocket.heldRocketAhead, 0.0f));
    // Turning the person's rocket by 90 degrees lays its right axis along the figure's up axis; a
    // bot's already points the right way at 0.
    held->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, bot ? 0.0f : 90.0f});
    held->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "RocketShell", .scale = {0.9f, 0.9f}, .sortingOrder = 12});
    // Starts hidden, as this object is only the carried drawing. The rocket that flies is a
    // separate one made from FlyingRocketTemplate.
    held->SetActive(false);
    return held;
}

GameObject* MakeKnockDown(GameObject* figure, int seat) {
    // The holder is created without a parent, so it neither moves with the figure nor goes
    // inactive with it. It reaches the figure through the Player reference instead.
    GameObject* holder = GameObject::Create(figure->Name() + "HitController");
    holder->AddComponent<engine::AudioSource>();
    GameObject* fallen = GameObject::Create("Fallen", holder);
    auto* sprite = fallen->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "RocketFallen", .sortingOrder = 9});
    shell::DressInSeatColour(*fallen, seat, {sprite});
    // The fallen drawing waits inactive until a knock-out needs it.
    fallen->SetActive(false);
    auto* knockDown = holder->AddComponent<shell::HitController>();
    knockDown->WispinPrefab = fallen;
    knockDown->Player = figure;
    knockDown->CarHitSound = engine::AudioClips::Get("hit");
    return holder;
}

}  // namespace

// Builds the parts first and the RocketPlayer after them, because the script is handed references
// to the body, audio source and dress. Each seat has a layer of its own: seat 2 gets 12. Seats
// must stay within 0 to 3, since seat 4 would land on 14, the pickup layer.
GameObject* MakeRocketFigure(int seat, bool bot) {
    GameObject* figure = shell::MakeSeatFigure(seat, kRocketFigureLayerBase + seat);
    // Seen from above, the arena has no gravity; drag brings a figure to rest once nothing pushes
    // it, and frozen rotation keeps collisions from turning it.
    auto* body = figure->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = 1.0f, .linearDrag = 6.0f, .gravityScale = 0.0f, .freezeRotation = true});
    figure->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = kRocket.figureRadius});
    auto* source = figure->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.6f});

    GameObject* facing = GameObject::Create("Facing", figure);
    // The drawing points along the up axis, so a bot's is turned by -90 degrees to point along its
    // right axis. The turn sits on a parent of its own because the clips write the rotation of
    // "Body" and would overwrite it there.
    if (bot) {
        facing->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    }
    // FigureClips addresses its curves to the name "Body", so the two have to change together.
    GameObject* drawing = GameObject::Create("Body", facing);
    auto* sprite = drawing->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "RocketFigure", .sortingOrder = 10});
    shell::DressInSeatColour(*figure, seat, {sprite});
    // With the drawing as its parent, the hat bobs, sways and squashes along with the body.
    const shell::SeatDress dress = shell::DressSeatFigure(
        figure, seat, {.hatParent = drawing, .hatPosition = {0.0f, -0.04f}, .hatSize = 0.5f});

    auto* player = figure->AddComponent<RocketPlayer>();
    player->IsAIPlayer = bot;
    player->HorizontalAxys = shell::HorizontalAxis(seat);
    player->VertivcalAxys = shell::VerticalAxis(seat);
    player->MyRocket = MakeHeldRocket(figure, bot);
    player->RocketPrefab = FlyingRocketTemplate();
    player->HitControllerObject = MakeKnockDown(figure, seat);
    player->PlayerParticlesEffect = dress.effect;
    // The seat is captured by value, since the template runs long after this function has
    // returned.
    player->DeathPrefab = engine::Template{"RocketDeath", [seat] {
                                               return MakeDeath(seat);
                                           }};
    player->DeathWispin = engine::Template{"RocketBlastSmall", MakeRocketExplosion};
    player->Anim = figure->AddComponent<engine::Animation>(engine::AnimationDef{.clips = FigureClips()});
    player->rb = body;
    player->Source = source;
    player->Step1 = engine::AudioClips::Get("step_a");
    player->Step2 = engine::AudioClips::Get("step_b");
    player->AmmoSound = engine::AudioClips::Get("open");
    player->HealthSound = engine::AudioClips::Get("powerup");
    player->ShootSound = engine::AudioClips::Get("shot");
    // Only bots get steering and sensors. This has to follow the assignment of player->Anim above,
    // because the steering is given the same animation.
    if (bot) {
        const shell::BotKit kit =
            shell::AddBotKit(*figure, {.maxVelocity = kRocket.botRoamSpeed,
                                       .checkRadius = kRocket.botSightRadius,
                                       .checkLayers = shell::SeatLayers(kRocketFigureLayerBase, seat)});
        kit.steering->RocketGame = true;
        kit.steering->Anim = player->Anim;
        player->SteeringBasics = kit.steering;
        player->CheckPlayer = kit.sensor;
        // A second sensor beside the kit's: that one checks the seat layers for opponents, this
        // one looks for pickups with a radius of its own.
        auto* pickups = figure->AddComponent<shell::GameObjectSens>();
        pickups->checkRadius = kRocket.botPickupSight;
        // A bit mask and not a layer number: 1u << 14 is 16384, which selects the pickup layer
        // alone.
        pickups->CheckLayers = 1u << kRocketPickupLayer;
        player->CheckRocket = pickups;
    }
    return figure;
}

engine::Template FlyingRocketTemplate() {
    return {
        "Rocket", [] {
            GameObject* rocket = GameObject::Create("FlyingRocket");
            rocket->SetLayer(kRocketShotLayer);
            // Continuous detection keeps a fast rocket from skipping through a thin wall between
            // two steps; the map allows walls as thin as 0.2. Frozen rotation stops contacts from
            // spinning it.
            rocket->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
                .mass = 1.0f, .gravityScale = 0.0f, .freezeRotation = true, .continuous = true});
            rocket->AddComponent<engine::CircleCollider2D>(
                engine::CircleColliderDef{.radius = kRocket.rocketRadius});
            rocket->AddComponent<engine::SpriteRenderer>(
                engine::SpriteRendererDef{.sprite = "RocketShell", .sortingOrder = 22});
            GameObject* flame = GameObject::Create("Flame", rocket);
            // The rocket flies along its right axis, so a negative x puts the flame at its tail.
            flame->GetTransform().SetLocalPosition({-0.3f, 0.0f, 0.0f});
            flame->AddComponent<engine::SpriteRenderer>(
                engine::SpriteRendererDef{.sprite = "RocketFlame", .sortingOrder = 21});
            AnimationClip flicker{.name = "Flame", .length = 0.12f, .wrapMode = engine::WrapMode::Loop};
            flicker.Curve("Flame", AnimatedProperty::ScaleX, {{0.0f, 0.7f}, {0.06f, 1.3f}, {0.12f, 0.7f}});
            rocket->AddComponent<engine::Animation>(
                engine::AnimationDef{.clips = {flicker}, .autoplay = "Flame"});
            auto* script = rocket->AddComponent<RocketPrefabScript>();
            script->ExplosionPrefab = {"RocketExplosion", MakeRocketExplosion};
            // Order 3 keeps bullet holes beneath a blast's scorch at 4 and a fallen figure at 6,
            // which share the "Background" layer.
            script->HolePrefab = {"RocketHole", [] {
                                      return MakeScorch("RocketHole", 0.7f, 3);
                                  }};
            script->Flash = {"RocketFlash", MakeWallFlash};
            script->Laser1 = engine::AudioClips::Get("laser");
            script->Laser2 = engine::AudioClips::Get("bounce");
            return rocket;
        }};
}

engine::Template RocketPickupTemplate() {
    return {"RocketPickup", [] {
                GameObject* pickup = GameObject::Create("RocketPickup");
                pickup->SetTag("Rocket");
                pickup->SetLayer(kRocketPickupLayer);
                pickup->AddComponent<engine::Rigidbody2D>(
                    engine::Rigidbody2DDef{.type = engine::BodyType::Static});
                // This circle is solid, while the health pack's is a trigger, so a figure meets
                // the one through a collision and the other through a trigger callback.
                pickup->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.3f});
                AddGrowingDrawing(pickup, "RocketPickup", 1.0f, 7);
                pickup->AddComponent<AmmoScript>()->DestroyEffect = {"PickupPuff", MakePickupPuff};
                return pickup;
            }};
}

engine::Template HealthPackTemplate() {
    return {"HealthPack", [] {
                GameObject* pack = GameObject::Create("HealthPack");
                // Health packs share the rockets' pickup layer, so a bot's pickup sensor covers
                // both kinds; the tag tells them apart.
                pack->SetTag("Plane");
                pack->SetLayer(kRocketPickupLayer);
                pack->AddComponent<engine::CircleCollider2D>(
                    engine::CircleColliderDef{.radius = 0.3f, .isTrigger = true});
                AddGrowingDrawing(pack, "RocketHealth", 1.0f, 7);
                pack->AddComponent<AmmoScript>()->DestroyEffect = {"PickupPuff", MakePickupPuff};
                return pack;
            }};
}

engine::Template CrateTemplate(bool tnt, bool nitro) {
    // TNT wins if both flags are set. The lambda below can keep this pointer because string
    // literals live as long as the program.
    const char* sprite = tnt ? "CrateTnt" : nitro ? "CrateNitro" : "CrateBox";
    return {
        sprite, [tnt, nitro, sprite] {
            GameObject* crate = GameObject::Create(sprite);
            // Plain boxes are cover that only rockets and blasts break; TNT and nitro go off at
            // a touch.
            crate->SetTag(tnt || nitro ? "Button" : "Ball");
            crate->AddComponent<engine::Rigidbody2D>(
                engine::Rigidbody2DDef{.type = engine::BodyType::Static});
            crate->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{.size = {0.8f, 0.8f}});
            AddGrowingDrawing(crate, sprite, 1.0f, 8);
            auto* script = crate->AddComponent<BoxScript>();
            // Nitro leaves IsTNT false, so RemoveMushroom breaks it at once, whereas TNT burns its
            // fuse first.
            script->IsTNT = tnt;
            // MakeBlast creates a "Finish" area, so one explosive crate sets off others within its
            // radius. BoxScript's trigger handler goes straight to DestroyBox, so TNT caught in a
            // blast skips its fuse.
            script->DestroyEffect = tnt || nitro ? engine::Template{"RocketBlast", MakeBlast}
                                                 : engine::Template{"CrateDebris", MakeDebris};
            if (tnt) {
                AnimationClip fuse{
                    .name = "TNTanimation", .length = 0.3f, .wrapMode = engine::WrapMode::Loop};
                // Green and blue dip to 0.35 at 0.15 s while red stays full, so the crate pulses
                // red. There is no autoplay: the clip begins when RemoveMushroom restarts it by
                // name.
                fuse.Curve("Drawing", AnimatedProperty::ColorG, {{0.0f, 1.0f}, {0.15f, 0.35f}, {0.3f, 1.0f}});
                fuse.Curve("Drawing", AnimatedProperty::ColorB, {{0.0f, 1.0f}, {0.15f, 0.35f}, {0.3f, 1.0f}});
                script->Anim = crate->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {fuse}});
            }
            return crate;
        }};
}

// The path must not be empty, because its first point is read straight away. A single point would
// leave no nodes, and the woken mummy would spin without travelling; ReadRocketMap lets through
// only paths of two or more.
GameObject* MakeMummy(const std::vector<glm::vec2>& path, int index) {
    GameObject* mummy = GameObject::Create("Mummy" + std::to_string(index));
    mummy->GetTransform().SetPosition({path.front(), 0.0f});
    // Kinematic, because MummyParentScript moves the transform itself and collisions must not push
    // the mummy about.
    mummy->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Kinematic});
    auto* script = mummy->AddComponent<MummyParentScript>();

    // The order has to match MummyParentScript::State, since the same index picks the sprite, the
    // behaviour and the slot in MummyState.
    const char* sprites[] = {"MummyAsleep", "MummyWaking", "MummySpin", "MummyResting"};
    for (int state = 0; state < 4; ++state) {
        GameObject* shown = GameObject::Create(sprites[state], mummy);
        shown->AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sprite = sprites[state], .sortingOrder = 9});
        // The spinning body is a trigger, so it sweeps through figures and reports the touch
        // instead of being blocked by them.
        if (state == MummyParentScript::Spinning) {
            shown->SetTag("Line3");
            shown->AddComponent<engine::CircleCollider2D>(
                engine::CircleColliderDef{.radius = 0.5f, .isTrigger = true});
            shown->AddComponent<ActiveMummyScript>();
            AnimationClip spin{.name = "MummySpin", .length = 0.4f, .wrapMode = engine::WrapMode::Loop};
            // One full clockwise turn every 0.4 s. The empty name addresses this child itself, so
            // the spin stays apart from the heading that FixedUpdate gives the parent.
            spin.Curve("", AnimatedProperty::RotationZ, {{0.0f, 0.0f}, {0.4f, -360.0f}});
            shown->AddComponent<engine::Animation>(
                engine::AnimationDef{.clips = {spin}, .autoplay = "MummySpin"});
        } else {
            // Asleep it wakes when hit; waking or resting it is only in the way.
            shown->SetTag(state == MummyParentScript::Asleep ? "Line1" : "Line2");
            shown->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.45f});
            if (state == MummyParentScript::Asleep) {
                // Only the sleeping body carries MummySlip, so a hit on the waking or resting one
                // has nothing to pass it on.
                shown->AddComponent<MummySlip>()->MummyParent = script;
            }
        }
        if (state == MummyParentScript::Waking) {
            AnimationClip shiver{.name = "MummyShiver", .length = 0.16f, .wrapMode = engine::WrapMode::Loop};
            shiver.Curve("", AnimatedProperty::RotationZ, {{0.0f, -6.0f}, {0.08f, 6.0f}, {0.16f, -6.0f}});
            shown->AddComponent<engine::Animation>(
                engine::AnimationDef{.clips = {shiver}, .autoplay = "MummyShiver"});
            shown->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
                .clip = engine::AudioClips::Get("alarm"), .volume = 0.5f, .playOnAwake = true});
        }
        script->MummyState[static_cast<size_t>(state)] = shown;
        // Shows the sleeping body alone from the outset, before the script's Start has run.
        shown->SetActive(state == 0);
    }
    // The route is not a child of the mummy; otherwise its waypoints would move along with the
    // mummy and never be reached.
    GameObject* route = GameObject::Create("MummyPath" + std::to_string(index));
    // Point 0 is the starting place, so nodes begin at 1: a path of three points gives Node1 and
    // Node2. They are created in the order in which CollectNodes is to read them.
    for (size_t i = 1; i < path.size(); ++i) {
        GameObject* node = GameObject::Create("Node" + std::to_string(i), route);
        node->GetTransform().SetPosition({path[i], 0.0f});
    }
    script->Path = route;
    return mummy;
}

}  // namespace minigames
