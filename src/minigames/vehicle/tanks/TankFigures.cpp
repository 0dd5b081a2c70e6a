/*
 * Builds the tank rounds' objects in code: the seats' tanks, their shots, and the effects, boxes
 * and planes around them. The Template functions pair a name with a maker, so a gun, a plane or a
 * wreck can carry what it will later spawn; MakeTank puts a whole tank together and fills in
 * TankPlayer's references. Short-lived objects get their delayed Destroy inside the maker, so no
 * caller has to clear them up. Sorting orders share one scale, from the wreck at 6 through hull,
 * turret and shots to the plane at 41, and a new sprite has to be fitted into it.
 */
#include "minigames/vehicle/tanks/TankFigures.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/vehicle/tanks/ActiveSpriteShadow.h"
#include "minigames/vehicle/tanks/BooletScript.h"
#include "minigames/vehicle/tanks/BoxLifeTime.h"
#include "minigames/vehicle/tanks/HoleScript.h"
#include "minigames/vehicle/tanks/PlaneScript.h"
#include "minigames/vehicle/tanks/RemoveDestroyedTank.h"
#include "minigames/vehicle/tanks/TankPlayer.h"
#include "minigames/vehicle/tanks/TankSprites.h"
#include "minigames/vehicle/tanks/TankTuning.h"
#include "shell/round/RoundController.h"
#include "shell/seats/PlayerColorCheck.h"
#include "shell/seats/SeatDress.h"
#include "shell/seats/SeatFigure.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::GameObject;
using engine::Interpolation;

// A null parent makes a free-standing object, as the templates need for their top object;
// otherwise the sprite hangs from `parent` and moves with it.
GameObject* Sprite(GameObject* parent, const char* name, const std::string& sprite, int order,
                   engine::Color colour = engine::Color::White()) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = sprite, .color = colour, .sortingOrder = order});
    return object;
}

// One curve drives both axes, so the sprite keeps its proportions. With from 1.6, to 0.05 and
// length 0.3 it shrinks almost to nothing in 0.3 s; with from below to it grows.
AnimationClip Pop(const char* name, float from, float to, float length) {
    AnimationClip clip{.name = name, .length = length};
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        clip.Curve("", axis, {{0.0f, from, Interpolation::Smooth}, {length, to}});
    }
    return clip;
}

// A burst of sparks and smoke that clears itself.
GameObject* MakeBurst(bool big) {
    GameObject* burst = GameObject::Create(big ? "BigExplosion" : "Explosion");
    engine::ParticleSystemDef def;
    def.duration = 0.5f;
    def.looping = false;
    def.startLifetime = engine::FloatRange::Between(0.25f, big ? 0.7f : 0.35f);
    def.startSpeed = engine::FloatRange::Between(0.8f, big ? 3.4f : 1.6f);
    def.startSize = engine::FloatRange::Between(big ? 0.3f : 0.12f, big ? 0.7f : 0.3f);
    def.startColor = engine::ColorRange::Between(engine::Color::FromBytes(255, 210, 80),
                                                 engine::Color::FromBytes(255, 110, 40));
    // Nothing is emitted over time: the whole burst, 26 particles or 8, comes out at time 0.
    def.rateOverTime = 0.0f;
    def.bursts = {{0.0f, big ? 26 : 8}};
    def.shape = {engine::ParticleShapeKind::Circle, big ? 0.3f : 0.08f};
    def.sprite = "TankPuff";
    def.sortingOrder = 30;
    burst->AddComponent<engine::ParticleSystem>(def);
    GameObject* flash = Sprite(burst, "Flash", "TankSpark", 31);
    flash->AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = {Pop("Flash", big ? 1.6f : 0.7f, 0.05f, 0.3f)}, .autoplay = "Flash"});
    // The delay must outlast the slowest part: particles live up to 0.7 s and the flash 0.3 s, so
    // 0.8 s cuts neither short.
    engine::Destroy(burst, 0.8f);
    return burst;
}

// The crater lies on the "Background" sorting layer, apart from the tanks' sprites. It has no
// timed Destroy: HoleScript fades it and removes it, and does neither without the Sprite set here.
GameObject* MakeCrater() {
    GameObject* crater = GameObject::Create("Crater");
    auto* sprite = crater->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "TankCrater", .sortingLayer = "Background", .sortingOrder = 5});
    crater->AddComponent<HoleScript>()->Sprite = sprite;
    return crater;
}

GameObject* MakeSmoke() {
    GameObject* smoke = GameObject::Create("Smoke");
    engine::ParticleSystemDef def;
    def.duration = 1.2f;
    def.looping = false;
    def.startLifetime = engine::FloatRange::Between(0.8f, 1.4f);
    def.startSpeed = engine::FloatRange::Between(0.3f, 0.9f);
    def.startSize = engine::FloatRange::Between(0.3f, 0.6f);
    def.startColor = engine::ColorRange::Between(engine::Color::FromBytes(90, 90, 95, 200),
                                                 engine::Color::FromBytes(150, 150, 155, 160));
    def.rateOverTime = 0.0f;
    def.bursts = {{0.0f, 14}};
    def.shape = {engine::ParticleShapeKind::Circle, 0.3f};
    def.sprite = "TankPuff";
    def.sortingOrder = 28;
    smoke->AddComponent<engine::ParticleSystem>(def);
    // The 14 puffs all start at time 0 and live at most 1.4 s, so at 1.6 s the last one has gone.
    engine::Destroy(smoke, 1.6f);
    return smoke;
}

GameObject* MakeWreck() {
    GameObject* wreck = GameObject::Create("Wreck");
    Sprite(wreck, "Body", "TankWreck", 6);
    // It smoulders while it lies.
    engine::ParticleSystemDef def;
    // Looping, so the smoke lasts as long as the wreck does. At 10 puffs a second, each living up
    // to 1.1 s, about 11 are in the air at most.
    def.looping = true;
    def.startLifetime = engine::FloatRange::Between(0.6f, 1.1f);
    def.startSpeed = engine::FloatRange::Between(0.2f, 0.6f);
    def.startSize = engine::FloatRange::Between(0.15f, 0.35f);
    def.startColor = engine::ColorRange::Between(engine::Color::FromBytes(70, 70, 75, 180),
                                                 engine::Color::FromBytes(130, 130, 135, 120));
    def.rateOverTime = 10.0f;
    def.shape = {engine::ParticleShapeKind::Circle, 0.15f};
    def.sprite = "TankPuff";
    def.sortingOrder = 27;
    wreck->AddComponent<engine::ParticleSystem>(def);
    // The wreck has no timed Destroy here, as its life is random: this component ends it and
    // leaves the smoke.
    auto* remove = wreck->AddComponent<RemoveDestroyedTank>();
    remove->SmokePrefab = engine::Template{"Smoke", MakeSmoke};
    return wreck;
}

// The ring closes in from 2.2 to 0.2 of its size, and its 0.5 s life equals the clip's length, so
// it goes as the clip ends.
GameObject* MakeSpawnRing() {
    GameObject* ring =
        Sprite(nullptr, "SpawnAnimation", "TankShield", 25, engine::Color::White().WithAlpha(0.8f));
    ring->AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = {Pop("Spawn", 2.2f, 0.2f, 0.5f)}, .autoplay = "Spawn"});
    engine::Destroy(ring, 0.5f);
    return ring;
}

// The common maker behind the shell, the laser and the turret's shot. It only stores the speed:
// BooletScript::Start turns it into a velocity along the shot's heading, so the shot has to be
// turned the right way before Start runs.
GameObject* MakeShot(const char* sprite, float speed, float radius, bool crater, bool tinted) {
    // No layer is set here, but TankBotPilot::Dodge tells a tank's own shots from others by layer
    // alone, leaving out the layer of the tank itself. The object's name matters as well:
    // BooletScript passes it to the tank it destroys as the killer's name.
    GameObject* shot = GameObject::Create("Shell");
    auto* renderer = shot->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = sprite, .sortingOrder = 24});
    // Kinematic and without gravity, the shot keeps its velocity and is not pushed off course.
    // Continuous detection matters because so small a circle at speed could otherwise step over a
    // thin collider between two physics steps.
    shot->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .type = engine::BodyType::Kinematic, .gravityScale = 0.0f, .continuous = true});
    // It has to be a trigger: BooletScript acts in OnTriggerEnter2D, and the bots' Dodge passes
    // over solid colliders.
    shot->AddComponent<engine::CircleCollider2D>(
        engine::CircleColliderDef{.radius = radius, .isTrigger = true});
    auto* script = shot->AddComponent<BooletScript>();
    script->Speed = speed;
    script->ExplosionPrefab = ExplosionTemplate(false);
    // Without a crater HolePrefab stays empty, and BooletScript then leaves no mark.
    if (crater) {
        script->HolePrefab = engine::Template{"Crater", MakeCrater};
    }
    // Shells and laser shots take a player's colour; a turret's shot belongs to no seat and keeps
    // its sprite's own.
    if (tinted) {
        auto* colour = shot->AddComponent<shell::PlayerColorCheck>();
        colour->SR = {renderer};
        colour->BlackColorCheck = true;
    }
    // A shot that somehow meets nothing still goes.
    engine::Destroy(shot, 6.0f);
    return shot;
}

}  // namespace

// A stored number outside 1 to kTankModels falls back to model 1, so the result can go straight
// into the sprite lookups and the barrel sum in MakeTank.
int TankModelOf(int seat) {
    const int stored = engine::Settings::GetInt(shell::SeatKey("Tank", seat));
    return stored >= 1 && stored <= kTankModels ? stored : 1;
}

engine::Template ShellTemplate() {
    return {"Shell", [] {
                return MakeShot("TankShell", kTanks.shellSpeed, 0.08f, true, true);
            }};
}
// Differs from the shell in sprite and speed, and leaves no crater.
engine::Template LaserTemplate() {
    return {"Laser", [] {
                return MakeShot("TankLaserShot", kTanks.laserSpeed, 0.08f, false, true);
            }};
}
engine::Template TurretShotTemplate() {
    return {"TurretShot", [] {
                return MakeShot("TankTurretShot", kTanks.turretShotSpeed, 0.09f, true, false);
            }};
}
// `big` is captured by value because the maker runs after this call has returned.
engine::Template ExplosionTemplate(bool big) {
    return {big ? "BigExplosion" : "Explosion", [big] {
                return MakeBurst(big);
            }};
}
// Unlike the flash in a burst, the star grows, from 0.4 to 1.8, and is destroyed the moment its
// 0.4 s clip ends.
engine::Template SparkleTemplate() {
    return {"Sparkle", [] {
                GameObject* star = Sprite(nullptr, "Sparkle", "TankSpark", 32);
                star->AddComponent<engine::Animation>(
                    engine::AnimationDef{.clips = {Pop("Sparkle", 0.4f, 1.8f, 0.4f)}, .autoplay = "Sparkle"});
                engine::Destroy(star, 0.4f);
                return star;
            }};
}

// A bonus box as the plane drops it. Nothing moves it, and its end is left to BoxLifeTime, which
// swaps it for a sparkle when its time is up.
engine::Template BoxTemplate() {
    return {"Box", [] {
                GameObject* box = Sprite(nullptr, "Box", "TankBox", 9);
                box->SetTag("Box");
                box->SetLayer(kTankPickupLayer);
                box->AddComponent<engine::Rigidbody2D>(
                    engine::Rigidbody2DDef{.type = engine::BodyType::Kinematic, .gravityScale = 0.0f});
                // As a trigger the box reports a touch without blocking a tank's way.
                box->AddComponent<engine::BoxCollider2D>(
                    engine::BoxColliderDef{.size = {0.56f, 0.56f}, .isTrigger = true});
                // Shrinking from 1.8 to its true size over 0.5 s makes the box seem to fall from
                // the plane to the ground.
                box->AddComponent<engine::Animation>(
                    engine::AnimationDef{.clips = {Pop("BoxDrop", 1.8f, 1.0f, 0.5f)}, .autoplay = "BoxDrop"});
                auto* life = box->AddComponent<BoxLifeTime>();
                life->LifeTime = kTanks.boxLifeTime;
                life->StarObject = SparkleTemplate();
                return box;
            }};
}

engine::Template PlaneTemplate() {
    return {"Plane", [] {
                GameObject* plane = GameObject::Create("Plane");
                plane->SetTag("Plane");
                plane->SetLayer(kTankZoneLayer);
                // The plane flies high: drawn over everything, its shadow far below it.
                GameObject* shadow =
                    Sprite(plane, "Shadow", "TankPlaneShadow", 40, engine::Color::FromBytes(0, 0, 0, 60));
                // The wide offset, 0.6 units each way against 0.1 for a tank's shadow, is what
                // makes the plane look high up.
                shadow->GetTransform().SetLocalPosition({-0.6f, -0.6f, 0.0f});
                Sprite(plane, "Body", "TankPlane", 41);
                // PlaneScript sets this body's velocity in Start; without a body the plane would
                // stay where it was made.
                plane->AddComponent<engine::Rigidbody2D>(
                    engine::Rigidbody2DDef{.type = engine::BodyType::Kinematic, .gravityScale = 0.0f});
                plane->AddComponent<engine::CircleCollider2D>(
                    engine::CircleColliderDef{.radius = 0.3f, .isTrigger = true});
                // Boxes appear here, 0.2 units behind the plane's middle. PlaneScript drops
                // nothing if SpawnTransform is not set.
                GameObject* drop = GameObject::Create("SpawnTransform", plane);
                drop->GetTransform().SetLocalPosition({-0.2f, 0.0f, 0.0f});
                auto* script = plane->AddComponent<PlaneScript>();
                script->Speed = kTanks.planeSpeed;
                script->BoxPrefab = BoxTemplate();
                script->SpawnTransform = drop;
                plane->AddComponent<engine::AudioSource>(
                    engine::AudioSourceDef{.clip = engine::AudioClips::Get("engine_hover"),
                                           .volume = 0.25f,
                                           .loop = true,
                                           .playOnAwake = true});
                // However it flies, it is gone long after it has crossed.
                engine::Destroy(plane, 20.0f);
                return plane;
            }};
}

// Builds one seat's tank for either mode: body and collider, then sprites, then TankPlayer, then
// the parts and sounds TankPlayer refers to. The order matters where a step uses an earlier one,
// as the seat colours need the renderers and the muzzles need `player`. `seat` indexes kTankLayers
// unchecked, so it must be a real seat.
GameObject* MakeTank(int seat, TankMode mode, shell::RoundController& controller) {
    const int model = TankModelOf(seat);
    GameObject* tank = shell::MakeSeatFigure(seat, kTankLayers[seat]);
    // The tank steers by its own heading, so freezeRotation keeps knocks from walls and other
    // tanks from turning it. With no drag, nothing here slows it down either.
    auto* body = tank->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = 1.0f, .linearDrag = 0.0f, .gravityScale = 0.0f, .freezeRotation = true});
    tank->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{.size = {0.8f, 0.62f}});

    GameObject* hull = Sprite(tank, "Hull", TankHullTop(model), 10);
    // Both turrets hang from this one parent, and so does the hat, which therefore stays on
    // whichever of the two is showing.
    GameObject* heads = GameObject::Create("TankHeads", tank);
    GameObject* head = Sprite(heads, "TankHead", TankTurretTop(model), 12);
    GameObject* laser = Sprite(heads, "LaserHead", "TankLaserTurret", 12);
    // A tank starts with its standard gun, so the laser turret waits hidden.
    laser->SetActive(false);
    // All three renderers are passed, the hidden laser turret's too, so it already has the seat's
    // colour when it is shown.
    shell::DressInSeatColour(
        *tank, seat,
        {hull->GetComponent<engine::SpriteRenderer>(), head->GetComponent<engine::SpriteRenderer>(),
         laser->GetComponent<engine::SpriteRenderer>()});
    shell::DressSeatFigure(tank, seat,
                           {.hatParent = heads, .hatPosition = {-0.02f, 0.06f}, .hatSize = 0.42f});
    auto* shadow = tank->AddComponent<ActiveSpriteShadow>();
    shadow->sprite = "TankShadow";
    // The hull's own order: ActiveSpriteShadow draws one lower, at 9, which puts the shadow just
    // under the hull at 10.
    shadow->sortingOrder = 10;

    auto* player = tank->AddComponent<TankPlayer>();
    player->Seat = seat;
    player->TankNum = model;
    player->IsFlagGame = mode == TankMode::Flag;
    player->Round = &controller;
    player->Body = body;

    // Twin barrels fire in turn; the others from one muzzle.
    GameObject* shoot = GameObject::Create("TankShoot", tank);
    // Picks the models with two barrels. The division adds one for each full five models, shifting
    // the pattern from row to row: model 3 gives 0 + 2 = 2 and model 6 gives 1 + 5 = 6, which
    // leaves 2, so both are twins; model 7 gives 1 + 6 = 7, which leaves 3, so it has one muzzle.
    const bool twin = ((model - 1) / 5 + model - 1) % 4 == 2;
    for (float y : twin ? std::vector<float>{0.07f, -0.07f} : std::vector<float>{0.0f}) {
        GameObject* point = GameObject::Create("Point", shoot);
        // The hull's collider reaches 0.4 ahead of the middle, so a shell of radius 0.08 made at
        // 0.7 starts clear of it.
        point->GetTransform().SetLocalPosition({0.7f, y, 0.0f});
        player->ShootTransformArray.emplace_back(point);
    }
    GameObject* laserPoints = GameObject::Create("TankLaser", tank);
    GameObject* laserPoint = GameObject::Create("Point", laserPoints);
    laserPoint->GetTransform().SetLocalPosition({0.72f, 0.0f, 0.0f});
    // The laser has a muzzle list of its own, with one point whatever the model, so twin barrels
    // apply to shells alone.
    player->LaserTransformArray.emplace_back(laserPoint);
    player->TankHead = head;
    player->LaserHead = laser;

    GameObject* shieldObject = Sprite(tank, "Shield", "TankShield", 15);
    // At zero scale the shield is there but cannot be seen. Neither clip plays by itself: the
    // first grows it to full size, and the second takes it back to zero, ready for the next time.
    shieldObject->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    shieldObject->AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = {Pop("TankShieldActiveAnimation", 0.2f, 1.0f, 0.3f),
                                       Pop("TankShieldDeactiveAnimation", 1.0f, 0.0f, 0.3f)}});
    player->Shield = shieldObject;

    // Only the flag mode makes these two objects; in a deathmatch MyFlag and MyLght stay unset.
    if (mode == TankMode::Flag) {
        // The enemy flag rides on the tank while carried; the light shows the tank's side.
        const int enemyTeam = player->TeamID == 1 ? 2 : 1;
        // Team 1 is red and team 2 blue. The carried flag has the other side's colour, so a red
        // tank carries a blue flag, while the light below has its own side's.
        const engine::Color enemy =
            enemyTeam == 1 ? engine::Color::FromBytes(235, 70, 70) : engine::Color::FromBytes(60, 140, 240);
        GameObject* flag = Sprite(tank, "MyFlag", "TankFlag", 16, enemy);
        flag->GetTransform().SetLocalPosition({-0.2f, 0.1f, 0.0f});
        // Hidden until the tank carries the flag; FlagGameController hides it again when the
        // carrier is destroyed.
        flag->SetActive(false);
        player->MyFlag = flag;
        const engine::Color own = player->TeamID == 1 ? engine::Color::FromBytes(255, 90, 90)
                                                      : engine::Color::FromBytes(90, 170, 255);
        GameObject* light = Sprite(tank, "TeamLight", "TankTeamLight", 16, own);
        light->GetTransform().SetLocalPosition({-0.34f, 0.0f, 0.0f});
        light->SetActive(false);
        player->MyLght = light;
    }

    player->MyBoolet = ShellTemplate();
    player->LaserBullet = LaserTemplate();
    player->Wreck = engine::Template{"Wreck", MakeWreck};
    // The big burst is for the tank itself; MakeShot gives each shot the small one.
    player->BigExplosion = ExplosionTemplate(true);
    player->SpawnAnimation = engine::Template{"SpawnAnimation", MakeSpawnRing};
    player->StarEffect = SparkleTemplate();
    // The looping engine has a source to itself, and the second one, made without a clip, serves
    // the other sounds, so a shot does not cut the engine off.
    player->Source = tank->AddComponent<engine::AudioSource>(
        engine::AudioSourceDef{.clip = engine::AudioClips::Get("engine_kart"), .volume = 0.2f, .loop = true});
    player->FireSource = tank->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.7f});
    player->ShootSound = engine::AudioClips::Get("shot");
    player->EmptySound = engine::AudioClips::Get("click_back");
    player->ToySound = engine::AudioClips::Get("spin");
    player->ShieldOnSound = engine::AudioClips::Get("powerup");
    player->ShieldOffSound = engine::AudioClips::Get("powerdown");
    player->LaserWeaponSound = engine::AudioClips::Get("coin_bonus");
    player->StardartWeaponSound = engine::AudioClips::Get("powerdown");
    player->BlasterSound = engine::AudioClips::Get("laser");
    player->FlagSound = engine::AudioClips::Get("score");
    return tank;
}

}  // namespace minigames
