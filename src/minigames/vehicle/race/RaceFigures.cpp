/*
 * Builds a race car, and the explosion that takes its place, as small trees of game objects put
 * together in code. MakeRaceCar starts from the seat's figure, gives it a physics body, hangs the
 * skid trail, shadow and model under it, and then hands those parts and the sounds to RaceCar
 * through its fields. The explosion is given out as a builder, and the burst it makes removes
 * itself. Drawing orders within a car run from 8 to 13, so a new part has to find its place in
 * that range.
 */
#include "minigames/vehicle/race/RaceFigures.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "minigames/vehicle/race/RaceCar.h"
#include "minigames/vehicle/race/RaceGameController.h"
#include "minigames/vehicle/race/RaceSprites.h"
#include "minigames/vehicle/race/RaceTuning.h"
#include "minigames/vehicle/race/SortingOrderScript.h"
#include "minigames/vehicle/race/TeleportScript.h"
#include "shell/seats/SeatDress.h"
#include "shell/seats/SeatFigure.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::GameObject;

// The drawings are made at a size that reads on the whole-track view.
constexpr float kCarScale = 1.3f;

// The scale goes to the sprite renderer and not to the transform, so a child hung under the new
// object does not inherit it and has to bring its own.
GameObject* Sprite(GameObject* parent, const char* name, const std::string& sprite, int order,
                   engine::Color colour = engine::Color::White(), glm::vec2 scale = {1.0f, 1.0f}) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = sprite, .color = colour, .scale = scale, .sortingOrder = order});
    return object;
}

// The body rocks on its springs while the car is pushed.
AnimationClip DriveClip() {
    // The first and last keys are equal, so the loop restarts without a jump. Halfway, at 0.12 s,
    // the body is 4% longer and 5% narrower.
    AnimationClip clip{.name = "RaceCarAnimation", .length = 0.24f, .wrapMode = engine::WrapMode::Loop};
    clip.Curve("", AnimatedProperty::ScaleX, {{0.0f, 1.0f}, {0.12f, 1.04f}, {0.24f, 1.0f}});
    clip.Curve("", AnimatedProperty::ScaleY, {{0.0f, 1.0f}, {0.12f, 0.95f}, {0.24f, 1.0f}});
    return clip;
}

GameObject* MakeExplosion() {
    GameObject* burst = GameObject::Create("CarExplosion");
    engine::ParticleSystemDef def;
    def.duration = 0.6f;
    def.looping = false;
    def.startLifetime = engine::FloatRange::Between(0.4f, 0.9f);
    def.startSpeed = engine::FloatRange::Between(1.0f, 3.2f);
    def.startSize = engine::FloatRange::Between(0.25f, 0.6f);
    def.startColor = engine::ColorRange::Between(engine::Color::FromBytes(255, 210, 80),
                                                 engine::Color::FromBytes(120, 110, 110));
    // With a rate of zero the burst at time 0 is the sole source: 28 puffs and no more, since the
    // system does not loop.
    def.rateOverTime = 0.0f;
    def.bursts = {{0.0f, 28}};
    def.shape = {engine::ParticleShapeKind::Circle, 0.25f};
    def.sprite = "RacePuff";
    // Above a car raised onto a bridge deck, whose highest drawing is 13 + 10 = 23. The flash goes
    // one higher, over its own puffs.
    def.sortingOrder = 40;
    burst->AddComponent<engine::ParticleSystem>(def);
    GameObject* flash = Sprite(burst, "Flash", "RaceSpark", 41);
    AnimationClip pop{.name = "Flash", .length = 0.35f};
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        pop.Curve("", axis, {{0.0f, 2.0f, engine::Interpolation::Smooth}, {0.35f, 0.05f}});
    }
    flash->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {pop}, .autoplay = "Flash"});
    burst->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
        .clip = engine::AudioClips::Get("explosion"), .volume = 0.8f, .playOnAwake = true});
    // The puffs leave at time 0 and live 0.9 s at the longest, so 1.4 s lets them run out before
    // the object goes.
    engine::Destroy(burst, 1.4f);
    return burst;
}

}  // namespace

// Passes the function itself and not a finished burst: calling MakeExplosion here would start its
// 1.4 s countdown while the scene is still being built.
engine::Template RaceExplosionTemplate() {
    return {"CarExplosion", MakeExplosion};
}

GameObject* MakeRaceCar(int seat, bool bot, RaceGameController& controller, engine::Transform* path) {
    // On the road layer a car meets the ground barriers and passes under the deck rails, so it has
    // to start on this layer.
    GameObject* car = shell::MakeSeatFigure(seat, kRaceRoadLayer);
    // The track is seen from above, so gravity is off. With rotation frozen a knock can shift the
    // car but not spin it.
    auto* body = car->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = kRace.carMass, .linearDrag = kRace.carDrag, .gravityScale = 0.0f, .freezeRotation = true});
    // The long side lies along local x because the car points to +x at rotation 0, which also puts
    // the skid trail at x = -0.24 behind its centre.
    car->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{.size = {0.76f, 0.4f}});

    GameObject* skid = GameObject::Create("Skid", car);
    skid->GetTransform().SetLocalPosition({-0.24f, 0.0f, 0.0f});
    skid->AddComponent<engine::TrailRenderer>(
        engine::TrailRendererDef{.time = 0.5f,
                                 .startWidth = 0.16f,
                                 .endWidth = 0.02f,
                                 .startColor = engine::Color::FromBytes(30, 28, 36, 70),
                                 .endColor = engine::Color::FromBytes(30, 28, 36, 0),
                                 .sortingOrder = 8});
    // The same drawing as the flash, tinted black and nearly transparent. It hangs under the car
    // and not under the model, so it does not rock with the body.
    Sprite(car, "Shadow", "RaceCarFlash", 9, engine::Color::FromBytes(0, 0, 0, 60), {kCarScale, kCarScale})
        ->GetTransform()
        .SetLocalPosition({-0.06f, -0.08f, 0.0f});
    GameObject* model =
        Sprite(car, "Car", RaceCarSprite(1), 10, engine::Color::White(), {kCarScale, kCarScale});
    auto* anim = model->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {DriveClip()}});
    GameObject* flash = Sprite(model, "WhiteBody", "RaceCarFlash", 12,
                               engine::Color::White().WithAlpha(0.85f), {kCarScale, kCarScale});
    flash->SetActive(false);
    // Just the model's renderer is passed, so the shadow and the flash keep their own colours.
    shell::DressInSeatColour(*car, seat, {model->GetComponent<engine::SpriteRenderer>()});
    shell::DressSeatFigure(
        car, seat, {.hatParent = model, .hatPosition = {-0.05f, -0.03f}, .hatSize = 0.4f, .hatOrder = 13});

    // The fields are filled after AddComponent has returned, so code that runs while RaceCar is
    // being added cannot rely on them.
    auto* racer = car->AddComponent<RaceCar>();
    racer->Seat = seat;
    racer->IsAiPlayer = bot;
    racer->HorizontalAxys = shell::HorizontalAxis(seat);
    racer->VertivcalAxys = shell::VerticalAxis(seat);
    racer->Model = model->GetComponent<engine::SpriteRenderer>();
    racer->WhiteBody = flash;
    racer->Anim = anim;
    racer->rb = body;
    racer->RGC = &controller;
    racer->Path = path;
    racer->Source = car->AddComponent<engine::AudioSource>(
        engine::AudioSourceDef{.volume = kRace.idleVolume, .loop = true});
    racer->SkidSource = car->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 1.0f});
    racer->EngineSound = engine::AudioClips::GetAll({"engine_car", "engine_kart"});
    racer->WheelColSound = engine::AudioClips::Get("bump");
    racer->WheelColSound2 = engine::AudioClips::Get("bounce");
    racer->LapsPlus = engine::AudioClips::Get("score");
    racer->PowerUpSound = engine::AudioClips::Get("powerup");

    auto* teleport = car->AddComponent<TeleportScript>();
    teleport->TeleportSound = engine::AudioClips::Get("whoosh");
    teleport->TubeSound = engine::AudioClips::Get("spin");
    car->AddComponent<SortingOrderScript>();
    return car;
}

}  // namespace minigames
