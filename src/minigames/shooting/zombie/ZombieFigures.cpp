/*
 * Assembles the zombie game's objects in code: hunters, zombies, the hole a zombie climbs from and
 * the smoke of a catch. Templates link the factories, each holding a function that builds an
 * object on demand: a hole holds one for its zombie, and a zombie holds some for smoke and for
 * other zombies. Layers decide who affects whom, as the vacuum's field picks out zombies and a
 * zombie's sensor picks out the seats. Hunters and zombies keep their drawing under a child named
 * Facing, so it can turn apart from the body.
 */
#include "minigames/shooting/zombie/ZombieFigures.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/PooledBurst.h"
#include "minigames/common/WalkClips.h"
#include "minigames/shooting/zombie/GrounHoleScript.h"
#include "minigames/shooting/zombie/ZombiePlayer.h"
#include "minigames/shooting/zombie/ZombieScript.h"
#include "minigames/shooting/zombie/ZombieScript1.h"
#include "shell/seats/BotKit.h"
#include "shell/seats/SeatDress.h"
#include "shell/seats/SeatFigure.h"
#include "shell/seats/Seats.h"
#include "shell/sensing/GameObjectSens.h"
#include "shell/steering/Flee.h"

namespace minigames {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::GameObject;
using engine::Interpolation;

// Loops with emission switched off, so nothing shows until emission is enabled. Particles live in
// world space and stay on their course when the nozzle turns. At 30 a second and 0.45 s at most,
// about 14 are alive at once.
engine::ParticleSystemDef VacuumDust() {
    engine::ParticleSystemDef dust;
    dust.duration = 1.0f;
    dust.looping = true;
    dust.startLifetime = engine::FloatRange::Between(0.25f, 0.45f);
    dust.startSpeed = engine::FloatRange::Between(2.5f, 4.0f);
    dust.startSize = engine::FloatRange::Between(0.08f, 0.18f);
    dust.startColor = engine::ColorRange::Between(engine::Color::FromBytes(230, 230, 220, 200),
                                                  engine::Color::FromBytes(190, 200, 210, 150));
    dust.rateOverTime = 30.0f;
    dust.emissionEnabled = false;
    dust.shape = {engine::ParticleShapeKind::Cone, 0.12f, 22.0f};
    dust.simulationSpace = engine::SimulationSpace::World;
    dust.sprite = "ZombiePuff";
    dust.sortingOrder = 14;
    return dust;
}

}  // namespace

GameObject* MakeZombieFigure(int seat, bool bot) {
    GameObject* figure = shell::MakeSeatFigure(seat, kZombieFigureLayerBase + seat);
    // The field is seen from above, hence no gravity, and the drag brings an unpushed figure to
    // rest. The frozen rotation keeps collisions from spinning it.
    figure->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = 1.0f, .linearDrag = 3.0f, .gravityScale = 0.0f, .freezeRotation = true});
    figure->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.36f});
    auto* source = figure->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.8f});
    auto* hum = figure->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
        .clip = engine::AudioClips::Get("engine_hover"), .volume = 0.0f, .loop = true});
    // The clips find the drawing by the path Facing/Body, so the two children made below must keep
    // those names.
    auto* animation = figure->AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = WalkClips("Facing/Body", 8.0f)});
    GameObject* facing = GameObject::Create("Facing", figure);
    // The drawing faces +y. A bot travels along its right axis, so a quarter turn clockwise lines
    // the two up; a person's starts unturned.
    facing->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, bot ? -90.0f : 0.0f});
    GameObject* drawing = GameObject::Create("Body", facing);
    auto* sprite = drawing->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "ZombieHunter", .sortingOrder = 10});
    shell::DressInSeatColour(*figure, seat, {sprite});
    shell::DressSeatFigure(figure, seat,
                           {.hatParent = drawing, .hatPosition = {0.0f, -0.06f}, .hatSize = 0.5f});
    // The vacuum's nozzle out front: its dust and the field that blows zombies back.
    GameObject* nozzle = GameObject::Create("Vacuum", facing);
    nozzle->GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    auto* dust = nozzle->AddComponent<engine::ParticleSystem>(VacuumDust());
    auto* field = nozzle->AddComponent<engine::PointEffector2D>();
    field->forceMagnitude = kZombie.vacuumForce;
    field->radius = kZombie.vacuumRadius;
    // The mask keeps the field to zombies, so hunters are not pushed.
    field->layers = 1u << kZombieLayer;

    auto* player = figure->AddComponent<ZombiePlayer>();
    player->IsAIPlayer = bot;
    player->HorizontalAxys = shell::HorizontalAxis(seat);
    player->VertivcalAxys = shell::VerticalAxis(seat);
    player->Effector = field;
    player->VacuumSource = hum;
    player->ParticleSystem1 = dust;
    player->Source = source;
    player->Step1 = engine::AudioClips::Get("step_a");
    player->Step2 = engine::AudioClips::Get("step_b");
    player->Anim = animation;
    if (bot) {
        // It runs from the nearest zombie and otherwise roams.
        const shell::BotKit kit = shell::AddBotKit(*figure, {.maxVelocity = kZombie.botSpeed,
                                                             .checkRadius = kZombie.botPanic,
                                                             .checkLayers = 1u << kZombieLayer});
        player->SteeringBasics = kit.steering;
        auto* flee = figure->AddComponent<shell::Flee>();
        // The same botPanic serves as the sensing radius above, so a zombie that is noticed is
        // already near enough to flee from.
        flee->panicDist = kZombie.botPanic;
        flee->MoveSpeed = kZombie.botSpeed;
        figure->AddComponent<shell::FleeUnit>()->MoveSpeed = kZombie.botSpeed;
    }
    return figure;
}

GameObject* MakeZombie(ZombieKind kind, int seat) {
    // A seat outside the range falls back to 0, which keeps the index into kSeatColours valid.
    const int clamped = seat >= 0 && seat < shell::kSeats ? seat : 0;
    GameObject* zombie = GameObject::Create(kind == ZombieKind::FromHole
                                                ? std::string("Zombie")
                                                : "Zombie" + std::string(shell::kSeatColours[clamped]));
    zombie->SetLayer(kZombieLayer);
    zombie->AddComponent<ZombieScript>();
    auto* body = zombie->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = 1.0f, .linearDrag = kZombie.zombieDrag, .gravityScale = 0.0f, .freezeRotation = true});
    zombie->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.36f});
    auto* source = zombie->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.15f});
    const bool person = kind == ZombieKind::Person;
    // A bot zombie goes along its right axis; a person's faces the way its stick points.
    GameObject* facing = GameObject::Create("Facing", zombie);
    facing->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, person ? 0.0f : -90.0f});
    GameObject* drawing = GameObject::Create("Body", facing);
    auto* sprite = drawing->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "ZombieWalker", .sortingOrder = 11});
    // Rocks the body between -6 and 6 degrees and ends where it began, so the loop has no jump.
    // The curve turns Body inside Facing and so leaves the walking direction alone.
    AnimationClip shamble{.name = "Shamble", .length = 0.8f, .wrapMode = engine::WrapMode::Loop};
    shamble.Curve("Body", AnimatedProperty::RotationZ,
                  {{0.0f, -6.0f, Interpolation::Smooth}, {0.4f, 6.0f, Interpolation::Smooth}, {0.8f, -6.0f}});
    facing->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {shamble}, .autoplay = "Shamble"});
    // A zombie from a hole belongs to no seat and keeps the drawing's own colours.
    if (kind != ZombieKind::FromHole) {
        shell::DressInSeatColour(*zombie, clamped, {sprite});
    }
    auto* script = zombie->AddComponent<ZombieScript1>();
    script->IsAiPlayer = !person;
    script->rb = body;
    script->Source = source;
    script->ZombieSounds = engine::AudioClips::GetAll({"fail", "powerdown"});
    script->MushroomSound = engine::AudioClips::Get("pop");
    script->SmokePrefab = engine::Template{"CatchSmoke", MakeCatchSmoke};
    // The first kSeats entries make person zombies for seats 0 upward, the rest bot zombies from
    // seat 1: with four seats, entry 2 is the person of seat 2 and entry 5 the bot of seat 2. Code
    // that picks an entry has to follow this layout.
    for (int i = 0; i < ZombieScript1::kReplacements; ++i) {
        const bool personZombie = i < shell::kSeats;
        const int zombieSeat = personZombie ? i : i - shell::kSeats + 1;
        // The lambda puts the call off until the template is used; calling MakeZombie right here
        // would recurse without end. It captures by value because the loop variables are gone by
        // then.
        script->ZombiePrefab[static_cast<size_t>(i)] = engine::Template{
            "Zombie", [personZombie, zombieSeat] {
                return MakeZombie(personZombie ? ZombieKind::Person : ZombieKind::Bot, zombieSeat);
            }};
    }
    if (person) {
        script->HorizontalAxys = shell::HorizontalAxis(clamped);
        script->VertivcalAxys = shell::VerticalAxis(clamped);
    } else {
        // It smells the nearest figure anywhere on the field.
        auto* sensor = zombie->AddComponent<shell::GameObjectSens>();
        sensor->checkRadius = 30.0f;
        // These are the layers MakeZombieFigure hands out, base plus seat, so a zombie hunts
        // figures and not its own kind.
        sensor->CheckLayers = shell::SeatLayers(kZombieFigureLayerBase);
        script->CheckTarget = sensor;
    }
    return zombie;
}

GameObject* MakeGroundHole() {
    GameObject* hole = GameObject::Create("GroundHole");
    GameObject* drawing = GameObject::Create("Hole", hole);
    drawing->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "ZombieHole", .sortingLayer = "Background", .sortingOrder = 4});
    // GrounHoleScript plays the clips by these names. The hole swells from 0 to 1.15 by 0.3 s and
    // settles at 1 by 0.4 s, before the zombie comes at 0.55 s. Closing takes 0.9 s, within the
    // second left before removal.
    AnimationClip open{.name = "GroundHoleStartAnimation", .length = 0.4f};
    AnimationClip close{.name = "GroundHoleEndAnimation", .length = 0.9f};
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        open.Curve("Hole", axis,
                   {{0.0f, 0.0f, Interpolation::Smooth}, {0.3f, 1.15f, Interpolation::Smooth}, {0.4f, 1.0f}});
        close.Curve("Hole", axis, {{0.0f, 1.0f, Interpolation::Smooth}, {0.9f, 0.0f}});
    }
    auto* animation = hole->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {open, close}});
    hole->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
        .clip = engine::AudioClips::Get("break"), .volume = 0.5f, .playOnAwake = true});
    auto* script = hole->AddComponent<GrounHoleScript>();
    script->Anim = animation;
    script->ZombiePrefab = engine::Template{"Zombie", [] {
                                                return MakeZombie(ZombieKind::FromHole, 0);
                                            }};
    return hole;
}

GameObject* MakeCatchSmoke() {
    GameObject* smoke = GameObject::Create("CatchSmoke");
    smoke->AddComponent<engine::ParticleSystem>(
        BurstParticles({.sprite = "ZombiePuff",
                        .count = 16,
                        .speed = engine::FloatRange::Between(0.8f, 2.2f),
                        .from = engine::Color::FromBytes(150, 200, 120, 220),
                        .to = engine::Color::FromBytes(90, 120, 80, 160),
                        .sortingOrder = 24,
                        .duration = 0.8f}));
    // Books its own removal on creation, so whoever spawns the smoke need not keep track of it;
    // 1.2 s outlasts the 0.8 s duration of the burst.
    engine::Destroy(smoke, 1.2f);
    return smoke;
}

}  // namespace minigames
