/*
 * Builds the snow round's stones, the puff they leave and the spawners that launch them. StoneBody
 * makes what all stones share, and MakeFieldStone and MakeSeatStone add their own script and look.
 * Spawners and stones hold templates, each pairing a name with a building function, so a launched
 * stone or a puff is built when it is needed. Child names matter here, since the roll clip finds
 * its target by name.
 */
#include "minigames/vehicle/desert/SnowFigures.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/vehicle/desert/DesertFigures.h"
#include "minigames/vehicle/desert/SnowTuning.h"
#include "minigames/vehicle/desert/StoneScript.h"
#include "minigames/vehicle/desert/StoneSpawner.h"
#include "minigames/vehicle/desert/Stoneplayer.h"
#include "shell/seats/SeatFigure.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::GameObject;

// The stone's face turns over as it rolls; the clip's speed follows the stone's.
AnimationClip RollClip() {
    AnimationClip roll{.name = "StoneAnimation", .length = 1.0f, .wrapMode = engine::WrapMode::Loop};
    // The curve drives the child called "Face", so both stone builders must create one under that
    // name. Ending on 360 degrees, the same pose as 0, makes the loop seamless.
    roll.Curve("Face", AnimatedProperty::RotationZ, {{0.0f, 0.0f}, {1.0f, 360.0f}});
    return roll;
}

// The body, voice and roll every stone shares; `freeSpin` lets collisions turn it.
GameObject* StoneBody(const std::string& name, bool freeSpin, RollingStone& (*script)(GameObject&)) {
    GameObject* stone = GameObject::Create(name);
    stone->SetTag("Stone");
    stone->SetLayer(kStoneLayer);
    // Seen from above, the field has no gravity. With rotation frozen, a seat's stone keeps its
    // body upright and only its Face turns, through the clip.
    auto* body =
        stone->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.mass = kSnow.stoneMass,
                                                                        .linearDrag = 0.05f,
                                                                        .angularDrag = 1.0f,
                                                                        .gravityScale = 0.0f,
                                                                        .freezeRotation = !freeSpin});
    // Just inside the drawn stone's radius of 0.46, before any scaling by Size.
    stone->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.45f});
    auto* source = stone->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.5f});
    auto* animation = stone->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {RollClip()}});
    // The callback adds the concrete script and returns it as a RollingStone, so the wiring below
    // is written once for both kinds. It runs after the script has been added, so nothing the
    // script does while being added can count on these assignments.
    RollingStone& rolling = script(*stone);
    rolling.rb = body;
    rolling.Source = source;
    rolling.Anim = animation;
    rolling.BumpSound = engine::AudioClips::Get("bump");
    rolling.SmokePrefab = engine::Template{"StonePuff", MakeStonePuff};
    return stone;
}

}  // namespace

GameObject* MakeFieldStone() {
    GameObject* stone = StoneBody("Stone", true, [](GameObject& object) -> RollingStone& {
        return *object.AddComponent<StoneScript>();
    });
    auto* script = stone->GetComponent<StoneScript>();
    GameObject* face = GameObject::Create("Face", stone);
    auto* base = face->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SnowStone", .sortingOrder = 8});
    GameObject* speckle = GameObject::Create("Speckle", face);
    auto* dots = speckle->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SnowStoneSpeckle", .sortingOrder = 9});
    // The script gets both renderers because both pictures have parts that take a tint. Speckle is
    // a child of Face and so turns with it.
    script->Sprites = {base, dots};
    return stone;
}

GameObject* MakeSeatStone(int seat, bool bot) {
    GameObject* stone = StoneBody("SeatStone", false, [](GameObject& object) -> RollingStone& {
        return *object.AddComponent<Stoneplayer>();
    });
    auto* script = stone->GetComponent<Stoneplayer>();
    script->IsAIPlayer = bot;
    // The axis is set for a bot's stone too; IsAIPlayer tells the two apart.
    script->VertivcalAxys = shell::VerticalAxis(seat);
    GameObject* face = GameObject::Create("Face", stone);
    face->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = "SnowStone", .color = engine::Color::FromBytes(172, 191, 195), .sortingOrder = 8});
    // The ring hangs on the stone and not on Face, so the roll clip leaves it alone. It is also
    // the only renderer handed to DressInSeatColour, and the face keeps its grey.
    GameObject* ring = GameObject::Create("Ring", stone);
    auto* tint = ring->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SnowStoneRing", .sortingOrder = 9});
    shell::DressInSeatColour(*stone, seat, {tint});
    return stone;
}

GameObject* MakeStonePuff() {
    GameObject* puff = GameObject::Create("StonePuff");
    engine::ParticleSystemDef burst;
    burst.duration = 0.5f;
    burst.looping = false;
    burst.startLifetime = engine::FloatRange::Between(0.3f, 0.55f);
    burst.startSpeed = engine::FloatRange::Between(0.8f, 2.0f);
    burst.startSize = engine::FloatRange::Between(0.2f, 0.4f);
    burst.startColor =
        engine::ColorRange::Between(engine::Color::White(), engine::Color::FromBytes(210, 230, 240));
    // Nothing is emitted over time; the single burst of ten at the start is the whole puff.
    burst.rateOverTime = 0.0f;
    burst.bursts = {{0.0f, 10}};
    burst.shape = {engine::ParticleShapeKind::Circle, 0.2f};
    burst.sprite = "DesertPuff";
    burst.sortingOrder = 20;
    puff->AddComponent<engine::ParticleSystem>(burst);
    // The longest-lived particle lasts 0.55 seconds, so all have faded by 0.7. Raise this delay if
    // the lifetimes grow, or the puff is cut short.
    engine::Destroy(puff, 0.7f);
    return puff;
}

GameObject* MakeStoneSpawner(const char* name, GameObject* (*stone)(), bool field) {
    GameObject* spawner = GameObject::Create(name);
    spawner->GetTransform().SetPosition({kSnow.spawnX, 0.0f, 0.0f});
    auto* launch = spawner->AddComponent<StoneSpawner>();
    launch->Stone = engine::Template{"Stone", stone};
    // `field` picks only the first wait and the pauses; the launch position and its range are the
    // same for both kinds of spawner.
    launch->startWait = field ? kSnow.fieldFirstWait : kSnow.seatFirstWait;
    launch->MinValue = field ? kSnow.fieldPauseLow : kSnow.seatPauseLow;
    launch->MaxValue = field ? kSnow.fieldPauseHigh : kSnow.seatPauseHigh;
    launch->MinSpawnPos = kSnow.spawnLow;
    launch->MaxSpawnPos = kSnow.spawnHigh;
    spawner->SetActive(false);
    return spawner;
}

GameObject* MakeSeatStoneSpawner(int seat, bool bot) {
    // MakeStoneSpawner takes a plain function pointer, which cannot carry seat and bot, so
    // MakeFieldStone merely fills the parameter. The capturing template replaces it at once, and
    // as the spawner comes back switched off, no field stone is launched in between.
    GameObject* spawner = MakeStoneSpawner(bot ? "AIStoneSpawner" : "StoneSpawner", MakeFieldStone, false);
    spawner->GetComponent<StoneSpawner>()->Stone = engine::Template{"SeatStone", [seat, bot] {
                                                                        return MakeSeatStone(seat, bot);
                                                                    }};
    return spawner;
}

}  // namespace minigames
