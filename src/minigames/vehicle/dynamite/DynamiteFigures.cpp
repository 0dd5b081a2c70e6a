/*
 * Builds the objects of the dynamite throw in code: the thrower with its body, head and hidden
 * dynamite, the flying dynamite, and the effects of a catch and an explosion. MakeThrower wires
 * the parts into DesertPlayerLevel2 and hands it the other builders as templates, which that
 * component instantiates during play. The flying dynamite receives its catch spark the same way.
 */
#include "minigames/vehicle/dynamite/DynamiteFigures.h"
#include "minigames/common/PooledBurst.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/vehicle/dynamite/DesertLevel2Controller.h"
#include "minigames/vehicle/dynamite/DesertPlayerLevel2.h"
#include "minigames/vehicle/dynamite/DinamitePrefabScript.h"
#include "minigames/vehicle/dynamite/DynamiteTuning.h"
#include "shell/seats/SeatDress.h"
#include "shell/seats/SeatFigure.h"

namespace minigames {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::GameObject;
using engine::Interpolation;

// The two throws: the body swings back over one shoulder or the other and lets fly.
AnimationClip ThrowClip(const char* name, float side) {
    // Both throws share their timing and differ only in the sign of side: 1 swings the body to 28
    // degrees and through to -14, while -1 mirrors that to -28 and 14.
    AnimationClip clip{.name = name, .length = 0.4f};
    // The curves move the child \"Body\", not the figure's root, which leaves the root's rotation
    // to the player's Turn. They end at the values they began with, so a throw leaves no offset.
    clip.Curve("Body", AnimatedProperty::RotationZ,
               {{0.0f, 0.0f, Interpolation::Smooth},
                {0.18f, 28.0f * side, Interpolation::Smooth},
                {0.26f, -14.0f * side, Interpolation::Smooth},
                {0.4f, 0.0f}});
    clip.Curve("Body", AnimatedProperty::ScaleY,
               {{0.0f, 1.0f}, {0.18f, 0.92f}, {0.26f, 1.08f}, {0.4f, 1.0f}});
    return clip;
}

engine::ParticleSystemDef Burst(engine::Color from, engine::Color to, int count, float speed, float size) {
    return SpreadBurst("ThrowPuff", from, to, count, speed, size);
}

}  // namespace

GameObject* MakeThrower(int seat, bool bot, DesertLevel2Controller& controller, glm::vec2 at, float facing) {
    GameObject* thrower = shell::MakeSeatFigure(seat, kThrowerLayerBase + seat);
    thrower->GetTransform().SetPosition({at, 0.0f});
    // This facing becomes the rest pose that the player records in Start.
    thrower->GetTransform().SetEulerAngles({0.0f, 0.0f, facing});
    thrower->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    // At scale 1 this circle and the dynamite's 0.22 touch within 0.72 of each other, so a
    // dynamite spawned 0.75 ahead starts just clear of its thrower.
    thrower->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.5f});
    auto* source = thrower->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.8f});
    auto* animation = thrower->AddComponent<engine::Animation>(engine::AnimationDef{
        .clips = {ThrowClip("PlayerDropAnimation", 1.0f), ThrowClip("PlayerDropAnimation2", -1.0f)}});

    GameObject* body = GameObject::Create("Body", thrower);
    auto* bodySprite = body->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "ThrowBody", .sortingOrder = 10});
    // As a child of the body, the dynamite in the hand swings along with the throw animation.
    GameObject* dynamite = GameObject::Create("Dynamite", body);
    dynamite->GetTransform().SetLocalPosition({0.42f, 0.34f, 0.0f});
    dynamite->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "ThrowDynamite", .sortingOrder = 14});
    // Hidden until Hold shows it; DropDinamite hides it again when the flying one takes over.
    dynamite->SetActive(false);
    // The head sits on top and turns on its own; its drawing faces down its own y axis.
    GameObject* head = GameObject::Create("Head", thrower);
    // The half turn makes the downward drawing look the way the body faces, matching the head
    // angles that Turn works out.
    head->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    auto* headSprite = head->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "ThrowHead", .sortingOrder = 12});
    // Only the body and head take the seat's colour; the dynamite is left out so that it looks the
    // same in every hand.
    shell::DressInSeatColour(*thrower, seat, {bodySprite, headSprite});
    // A bought hat takes the place of the cowboy hat's crown and turns with the head.
    shell::DressSeatFigure(thrower, seat, {.hatParent = head, .hatPosition = {0.0f, 0.0f}, .hatSize = 0.5f});
    // Attached to the root rather than the body, so the release point follows the figure's aim but
    // not the swing of the animation.
    GameObject* spawn = GameObject::Create("SpawnTransform", thrower);
    spawn->GetTransform().SetLocalPosition({0.0f, 0.75f, 0.0f});

    // IsSMove and TargetObjects keep their defaults here; the controller's SetMoving and
    // ResetPlayerList fill them, and until then the button does nothing.
    auto* player = thrower->AddComponent<DesertPlayerLevel2>();
    player->Controller = &controller;
    player->IsAIPlayer = bot;
    player->MyDinamite = dynamite;
    player->DinamitePrefab = engine::Template{"FlyingDynamite", MakeFlyingDynamite};
    player->SpawnTransform = spawn;
    player->HeadObject = head;
    player->HitSound = engine::AudioClips::GetAll({"hit", "bump"});
    player->WooshSound = engine::AudioClips::GetAll({"whoosh", "jump"});
    player->DiePrefab = engine::Template{"ThrowScorch", MakeThrowScorch};
    player->ExplosionPrefab = engine::Template{"ThrowExplosion", MakeThrowExplosion};
    player->Anim = animation;
    player->Source = source;
    return thrower;
}

GameObject* MakeFlyingDynamite() {
    GameObject* flying = GameObject::Create("FlyingDynamite");
    // The script sets the position itself, so the body is kinematic and no force or gravity moves
    // it.
    flying->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Kinematic});
    // A trigger reports the players it overlaps without pushing against them, which is what
    // OnTriggerEnter2D relies on.
    flying->AddComponent<engine::CircleCollider2D>(
        engine::CircleColliderDef{.radius = 0.22f, .isTrigger = true});
    // The drawing is a separate child so that the spin turns only the picture and not the object
    // that flies.
    GameObject* drawing = GameObject::Create("Drawing", flying);
    drawing->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "ThrowDynamite", .scale = {1.2f, 1.2f}, .sortingOrder = 20});
    AnimationClip spin{.name = "Spin", .length = 0.45f, .wrapMode = engine::WrapMode::Loop};
    // One clockwise turn in 0.45 s is 800 degrees a second, and ending on a full turn makes the
    // loop seamless.
    spin.Curve("Drawing", AnimatedProperty::RotationZ, {{0.0f, 0.0f}, {0.45f, -360.0f}});
    flying->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {spin}, .autoplay = "Spin"});
    auto* script = flying->AddComponent<DinamitePrefabScript>();
    // Replaces the default speed of the script. Its target is still empty at this point, so it
    // would stand still until DropDinamite sets one.
    script->speed = kDynamite.flightSpeed;
    script->HitEffect = engine::Template{"CatchSpark", MakeCatchSpark};
    return flying;
}

GameObject* MakeCatchSpark() {
    GameObject* spark = GameObject::Create("CatchSpark");
    spark->AddComponent<engine::ParticleSystem>(Burst(
        engine::Color::FromBytes(255, 240, 150), engine::Color::FromBytes(255, 170, 40), 10, 3.0f, 0.3f));
    // The spark removes itself, so whoever creates it need not keep track of it.
    engine::Destroy(spark, 0.8f);
    return spark;
}

GameObject* MakeThrowExplosion() {
    GameObject* blast = GameObject::Create("Explosion");
    blast->AddComponent<engine::ParticleSystem>(Burst(
        engine::Color::FromBytes(255, 220, 90), engine::Color::FromBytes(240, 90, 30), 28, 5.0f, 0.75f));
    // The smoke is a child of the blast, so the single timed Destroy below removes both; it uses
    // fewer, slower and larger particles than the fire.
    GameObject* smoke = GameObject::Create("Smoke", blast);
    smoke->AddComponent<engine::ParticleSystem>(Burst(engine::Color::FromBytes(90, 80, 80, 220),
                                                      engine::Color::FromBytes(150, 140, 130, 180), 14, 2.0f,
                                                      0.9f));
    // The sound sits on the blast because the exploding player, with its own audio source, is
    // destroyed at the same moment.
    blast->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
        .clip = engine::AudioClips::Get("explosion"), .volume = 0.9f, .playOnAwake = true});
    engine::Destroy(blast, 1.5f);
    return blast;
}

GameObject* MakeThrowScorch() {
    // Unlike the spark and the blast, the scorch gets no timed Destroy, so the mark stays after
    // the explosion has gone.
    GameObject* scorch = GameObject::Create("Scorch");
    scorch->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "ThrowScorch", .sortingLayer = "Background", .sortingOrder = 3});
    return scorch;
}

}  // namespace minigames
