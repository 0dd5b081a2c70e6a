/*
 * Builds the sea battle's objects in code: the sling cannon with its ball, the target ship, and
 * the short-lived effects. MakeSlingCannon stores MakeBall as a template, and MakeBall in turn
 * stores the splash, blast, wreck and score label, so each of these is made only when its template
 * is used. The effects destroy themselves after a fixed time. Animation clips find their parts by
 * child name, and the ropes depend on the order in which their end points are stored, so names and
 * order here must agree with the clips and with SeaBattlePlayer.
 */
#include "minigames/shooting/sea/SeaFigures.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "minigames/common/PooledBurst.h"
#include "minigames/common/SharkScript.h"
#include "minigames/shooting/sea/CannonBallScript.h"
#include "minigames/shooting/sea/SeaBattlePlayer.h"
#include "minigames/shooting/sea/SeaTuning.h"
#include "shell/seats/CandyTextColor.h"
#include "shell/seats/SeatDress.h"
#include "shell/seats/SeatFigure.h"
#include "shell/seats/Seats.h"
#include "shell/sensing/GameObjectSens.h"

namespace minigames {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::GameObject;
using engine::Interpolation;

// Heights of the pouch in the sling's own space. The clips start and end on these values and the
// pouch is created at the rest height, so changing one in a single place would make the pouch
// jump.
constexpr float kPouchRest = 0.45f;
constexpr float kPouchDrawn = -0.05f;

// Drawing pulls the pouch back and holds it; a shot snaps it forward and lets it settle.
std::vector<AnimationClip> SlingClips() {
    std::vector<AnimationClip> clips;
    // Person and bot share the same movement under two names, because SeaBattlePlayer asks for a
    // different clip in each case.
    for (const char* name : {"SeaBattlePlayerAnimation", "SeaBattleAiPlayerAnimation"}) {
        AnimationClip draw{.name = name, .length = 0.25f};
        // The path is read from the object that carries the Animation, here the cannon, so the
        // children must keep the names Sling and Pouch.
        draw.Curve("Sling/Pouch", AnimatedProperty::PositionY,
                   {{0.0f, kPouchRest, Interpolation::Smooth}, {0.25f, kPouchDrawn}});
        clips.push_back(draw);
    }
    for (const char* name : {"SeaBattlePlayerShootAnim", "SeaBattleAiPlayerShootAnim"}) {
        AnimationClip shoot{.name = name, .length = 0.3f};
        // The pouch shoots from -0.05 past its rest to 0.65 within 0.08 s, then eases back to
        // 0.45.
        shoot.Curve(
            "Sling/Pouch", AnimatedProperty::PositionY,
            {{0.0f, kPouchDrawn}, {0.08f, kPouchRest + 0.2f, Interpolation::Smooth}, {0.3f, kPouchRest}});
        // The whole sling is squashed to 0.9 at the shot, stretches to 1.08 and is back at its
        // full size by the clip's end, ready for the next draw.
        shoot.Curve("Sling", AnimatedProperty::ScaleY, {{0.0f, 0.9f}, {0.1f, 1.08f}, {0.3f, 1.0f}});
        clips.push_back(shoot);
    }
    return clips;
}

GameObject* MakeBall() {
    GameObject* ball = GameObject::Create("Ball");
    ball->SetTag("CannonBall");
    ball->SetLayer(kSeaBallLayer);
    // Gravity is off because the bay is seen from above; drag alone slows the ball. Continuous
    // detection matters for so small and quick a body, which could otherwise skip over a ship
    // between two physics steps.
    auto* body = ball->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = 1.0f, .linearDrag = kSea.ballDrag, .gravityScale = 0.0f, .continuous = true});
    ball->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.16f});
    ball->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SeaBall", .sortingOrder = 18});
    auto* script = ball->AddComponent<CannonBallScript>();
    script->ForcePower = kSea.ballImpulse;
    script->LifeTime = kSea.ballLifetime;
    script->rb = body;
    // These templates hold a name and a function, so nothing is built along with the ball; each
    // effect comes into being when it is instantiated.
    script->Splash = engine::Template{"Splash", MakeSeaSplash};
    script->BigExplosion = engine::Template{"Blast", MakeSeaBlast};
    script->ShipRuin = engine::Template{"ShipRuin", MakeShipRuin};
    script->ScoreText = engine::Template{
        "ScoreText", [] {
            GameObject* label = GameObject::Create("ScoreText");
            // The text sits on a child so that the rise can animate a local height from 0.3 to
            // 1.4. Animating the outer object would overwrite the place where the label was put.
            GameObject* shown = GameObject::Create("Label", label);
            engine::TextStyle style{
                .fontSize = 0.7f, .bold = true, .alignment = engine::TextAnchor::MiddleCenter, .wrap = false};
            style.outlineColor = engine::Color::FromBytes(24, 36, 56);
            style.outlineWidth = 0.06f;
            auto* text = shown->AddComponent<engine::TextRenderer>(
                engine::TextRendererDef{.text = "+1", .style = style, .sortingOrder = 30});
            label->AddComponent<shell::CandyTextColor>()->MyText = text;
            AnimationClip rise{.name = "Rise", .length = 0.9f};
            rise.Curve("Label", AnimatedProperty::PositionY,
                       {{0.0f, 0.3f, Interpolation::Smooth}, {0.9f, 1.4f}});
            // Full strength until 0.6 s, then gone by 0.9 s, which is also when the label is
            // destroyed. Lengthening the clip means raising the destroy delay as well.
            rise.Curve("Label", AnimatedProperty::ColorA, {{0.0f, 1.0f}, {0.6f, 1.0f}, {0.9f, 0.0f}});
            label->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {rise}, .autoplay = "Rise"});
            engine::Destroy(label, 0.9f);
            return label;
        }};
    return ball;
}

// Particles and sound share one object, so the lifetime has to outlast both or they are cut off. A
// null sound gives a silent burst with no audio source.
GameObject* Burst(const char* name, const PooledBurstDef& def, const char* sound, float lifetime) {
    GameObject* burst = GameObject::Create(name);
    burst->AddComponent<engine::ParticleSystem>(BurstParticles(def));
    if (sound != nullptr) {
        burst->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
            .clip = engine::AudioClips::Get(sound), .volume = 0.8f, .playOnAwake = true});
    }
    engine::Destroy(burst, lifetime);
    return burst;
}

}  // namespace

GameObject* MakeSeaSplash() {
    GameObject* splash = Burst("Splash",
                               {.sprite = "SeaPuff",
                                .count = 14,
                                .speed = engine::FloatRange::Between(0.6f, 1.8f),
                                .from = engine::Color::FromBytes(230, 245, 255),
                                .to = engine::Color::FromBytes(140, 200, 240, 0),
                                .sortingOrder = 16},
                               "splash", 1.2f);
    // The ring is a child so that its clip widens the ring alone and leaves the puffs at their
    // size.
    GameObject* ring = GameObject::Create("Ring", splash);
    ring->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = "SeaRing", .color = engine::Color::FromBytes(220, 240, 255), .sortingOrder = 15});
    AnimationClip grow{.name = "Grow", .length = 0.8f};
    // Both axes get the same curve, from 0.3 to 2.0, which keeps the ring round. It has faded out
    // at 0.8 s, before the splash's 1.2 s are over.
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        grow.Curve("Ring", axis, {{0.0f, 0.3f, Interpolation::Smooth}, {0.8f, 2.0f}});
    }
    grow.Curve("Ring", AnimatedProperty::ColorA, {{0.0f, 1.0f}, {0.8f, 0.0f}});
    splash->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {grow}, .autoplay = "Grow"});
    return splash;
}

// More and faster puffs than the splash, drawn at order 26 so they cover balls (18) and hulls (6).
// The object lives 1.4 s, twice the burst's duration of 0.7 s.
GameObject* MakeSeaBlast() {
    return Burst("Blast",
                 {.sprite = "SeaPuff",
                  .count = 24,
                  .speed = engine::FloatRange::Between(1.5f, 4.0f),
                  .size = engine::FloatRange::Between(0.3f, 0.7f),
                  .from = engine::Color::FromBytes(255, 220, 90),
                  .to = engine::Color::FromBytes(90, 80, 80, 140),
                  .sortingOrder = 26,
                  .duration = 0.7f},
                 "explosion", 1.4f);
}

GameObject* MakeShipRuin() {
    GameObject* ruin = GameObject::Create("ShipRuin");
    GameObject* planks = GameObject::Create("Planks", ruin);
    // Order 5 puts the wreck above a ship's wake (4) but under a hull (6), so a ship that sails
    // over it hides it.
    planks->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SeaWreck", .sortingOrder = 5});
    AnimationClip sink{.name = "Sink", .length = 2.0f};
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        sink.Curve("Planks", axis, {{0.0f, 1.2f}, {2.0f, 0.4f}});
    }
    sink.Curve("Planks", AnimatedProperty::RotationZ, {{0.0f, 0.0f}, {2.0f, 40.0f}});
    // The planks shrink and turn over the whole 2 s but stay mostly visible until 1.4 s; the last
    // 0.6 s fade them to nothing just as the object is destroyed.
    sink.Curve("Planks", AnimatedProperty::ColorA, {{0.0f, 1.0f}, {1.4f, 0.8f}, {2.0f, 0.0f}});
    ruin->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {sink}, .autoplay = "Sink"});
    engine::Destroy(ruin, 2.0f);
    return ruin;
}

GameObject* MakeSlingCannon(int seat, bool bot) {
    // Each seat has its own physics layer, from 10 for seat 0 upward.
    GameObject* cannon = shell::MakeSeatFigure(seat, kSeaFigureLayerBase + seat);
    auto* source = cannon->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.7f});
    // A bot aims along its right axis, a person along its up axis: the sling turns with it.
    GameObject* sling = GameObject::Create("Sling", cannon);
    if (bot) {
        sling->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    }
    auto* sprite = sling->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SeaSling", .sortingOrder = 12});
    shell::DressInSeatColour(*cannon, seat, {sprite});
    shell::DressSeatFigure(cannon, seat,
                           {.hatParent = sling, .hatPosition = {0.0f, -0.15f}, .hatSize = 0.4f});
    GameObject* pouch = GameObject::Create("Pouch", sling);
    pouch->GetTransform().SetLocalPosition({0.0f, kPouchRest, 0.0f});
    // As a child of the pouch the shown ball follows the draw without a clip of its own.
    // SeaBattlePlayer hides it on firing and shows it again on reload.
    GameObject* fake = GameObject::Create("FakeBall", pouch);
    fake->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SeaBall", .sortingOrder = 14});
    // The Animation belongs on the cannon, since the clip paths begin with Sling. No clip plays by
    // itself; SeaBattlePlayer starts each one.
    auto* animation = cannon->AddComponent<engine::Animation>(engine::AnimationDef{.clips = SlingClips()});

    auto* player = cannon->AddComponent<SeaBattlePlayer>();
    const glm::vec3 tips[2] = {{-0.32f, 0.6f, 0.0f}, {0.32f, 0.6f, 0.0f}};
    const engine::Color rope = engine::Color::FromBytes(70, 50, 30);
    // Slots 0 and 1 take the tips and slots 2 and 3 both take the pouch.
    // SeaBattlePlayer::FixedUpdate reads them in that order, so each rope runs from its tip to the
    // pouch.
    for (int side = 0; side < 2; ++side) {
        GameObject* tip = GameObject::Create(side == 0 ? "LeftTip" : "RightTip", sling);
        tip->GetTransform().SetLocalPosition(tips[side]);
        player->LineTransforms[static_cast<size_t>(side)] = tip;
        player->LineTransforms[static_cast<size_t>(side + 2)] = pouch;
        GameObject* line = GameObject::Create(side == 0 ? "LeftLine" : "RightLine", cannon);
        // The two zero points only give the rope its two ends; FixedUpdate overwrites them by
        // index with world positions.
        auto* renderer = line->AddComponent<engine::LineRenderer>(
            engine::LineRendererDef{.positions = {glm::vec3(0.0f), glm::vec3(0.0f)},
                                    .startWidth = 0.06f,
                                    .endWidth = 0.06f,
                                    .startColor = rope,
                                    .endColor = rope,
                                    .sortingOrder = 15});
        (side == 0 ? player->LeftLine : player->RightLine) = renderer;
    }
    // The muzzle hangs on the cannon rather than the sling, so the squash of the shot animation
    // does not shift it.
    GameObject* muzzle = GameObject::Create("Balltransform", cannon);
    muzzle->GetTransform().SetLocalPosition(bot ? glm::vec3(0.7f, 0.0f, 0.0f) : glm::vec3(0.0f, 0.7f, 0.0f));
    // In both cases the muzzle's right axis points along the shot: a bot's already matches its
    // aim, a person's is turned 90 degrees onto the up axis. Fire hands this rotation to the ball.
    muzzle->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, bot ? 0.0f : 90.0f});
    player->IsAIPlayer = bot;
    player->CannonBall = engine::Template{"CannonBall", MakeBall};
    player->Balltransform = muzzle;
    // The ball gets the same name as the target ship of the shooter's colour, for instance
    // "ShipRed" for red. MakeTargetShip builds its name the same way, and the two must stay alike.
    player->BolletName = "Ship" + std::string(shell::kSeatColours[seat]);
    player->FakeBall = fake;
    player->HorizontalAxys = shell::HorizontalAxis(seat);
    player->VertivcalAxys = shell::VerticalAxis(seat);
    player->RopeSound = engine::AudioClips::Get("whoosh");
    player->ShootSound1 = engine::AudioClips::Get("kick");
    player->ShootSound2 = engine::AudioClips::Get("shot");
    player->ReloadSound = engine::AudioClips::Get("click");
    player->Anim = animation;
    player->Source = source;
    // A mask with only bit 16 set, so the sight ray passes over cannons and balls and stops at
    // ships alone.
    player->SightLayers = 1u << kSeaShipLayer;
    // A person's cannon has no sensor and leaves CheckTarget unset; only bots reach the code that
    // reads it.
    if (bot) {
        auto* sensor = cannon->AddComponent<shell::GameObjectSens>();
        sensor->checkRadius = kSea.botSight;
        sensor->CheckLayers = 1u << kSeaShipLayer;
        player->CheckTarget = sensor;
    }
    return cannon;
}

GameObject* MakeTargetShip(int seat) {
    GameObject* ship = GameObject::Create("Ship" + std::string(shell::kSeatColours[seat]));
    ship->SetTag("Ship");
    ship->SetLayer(kSeaShipLayer);
    // A kinematic body is not pushed by the balls that strike it, so the ship's course stays with
    // its path follower.
    ship->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Kinematic});
    ship->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{.size = {1.9f, 0.7f}});
    GameObject* wake = GameObject::Create("Wake", ship);
    // The bow is toward +x: the hull's collider ends at -0.95, and the wake starts from just
    // behind that.
    wake->GetTransform().SetLocalPosition({-1.0f, 0.0f, 0.0f});
    wake->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SeaWake", .sortingOrder = 4});
    // The drawing is a child so that rocking tilts only the picture. The collider on the ship
    // itself keeps still.
    GameObject* hull = GameObject::Create("Hull", ship);
    auto* sprite = hull->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SeaShip", .sortingOrder = 6});
    shell::DressInSeatColour(*ship, seat, {sprite});
    AnimationClip rock{.name = "ShipMoveAnimation", .length = 1.6f, .wrapMode = engine::WrapMode::Loop};
    // The first and last keys are both -3 degrees, so the loop closes without a jerk.
    rock.Curve("Hull", AnimatedProperty::RotationZ,
               {{0.0f, -3.0f, Interpolation::Smooth}, {0.8f, 3.0f, Interpolation::Smooth}, {1.6f, -3.0f}});
    ship->AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = {rock}, .autoplay = "ShipMoveAnimation"});
    // No path is set here. BuildShips gives the route to the spawner, so a ship made on its own
    // has none yet.
    auto* follower = ship->AddComponent<SharkScript>();
    follower->IsShip = true;
    follower->speed = kSea.shipSpeed;
    return ship;
}

}  // namespace minigames
