/*
 * Builds the court's objects in code: each factory creates a GameObject, adds its components and
 * child objects, and hands the scripts the references they need. The scripts recognise one another
 * by the tags, layers and names set here, so changing one of these strings or numbers means
 * changing the checks in the ball and player scripts too. Players carry a hidden ball that is
 * shown while they hold one, whereas the balls that lie or fly on the court are separate objects.
 */
#include "minigames/arena/basketball/BasketballFigures.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/arena/basketball/BallPrefabScript.h"
#include "minigames/arena/basketball/BasketballPlayer.h"
#include "minigames/arena/basketball/BasketballTuning.h"
#include "minigames/arena/basketball/CarAlarmScript.h"
#include "minigames/arena/basketball/MyBallScript.h"
#include "minigames/common/PooledBurst.h"
#include "shell/achievements/AlarmAchieve.h"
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

// The run squashes and stretches the drawing once every 0.34 s: 1.08 wide and 0.93 high at the
// middle, back to 1 at both ends, so the loop has no jump. The stand clip keys both scales to 1,
// so a player stopped in mid-stride isn't left squashed. BasketballPlayer plays both clips by
// these names.
std::vector<AnimationClip> PlayerClips() {
    AnimationClip run{
        .name = "PlayerMoveChikkenAnimation", .length = 0.34f, .wrapMode = engine::WrapMode::Loop};
    run.Curve("Body", AnimatedProperty::ScaleX,
              {{0.0f, 1.0f, Interpolation::Smooth}, {0.17f, 1.08f, Interpolation::Smooth}, {0.34f, 1.0f}});
    run.Curve("Body", AnimatedProperty::ScaleY,
              {{0.0f, 1.0f, Interpolation::Smooth}, {0.17f, 0.93f, Interpolation::Smooth}, {0.34f, 1.0f}});
    AnimationClip stand{.name = "PlayerStopAnimation", .length = 0.2f};
    stand.Curve("Body", AnimatedProperty::ScaleX, {{0.0f, 1.0f}});
    stand.Curve("Body", AnimatedProperty::ScaleY, {{0.0f, 1.0f}});
    return {run, stand};
}

// Kinds other than 2 and 3 fall back to the first drawing.
const char* BallSprite(int kind) {
    return kind == 3 ? "Basketball3" : kind == 2 ? "Basketball2" : "Basketball1";
}

}  // namespace

// The figure's root carries the body, collider and player script, while the drawing is a child, so
// the run animation can scale it without touching the collider. Bots and persons differ in which
// axis is their front, and each offset and angle below follows from that.
GameObject* MakeBasketballPlayer(int seat, bool bot, bool level2, glm::vec3 spot, glm::vec3 hoop) {
    GameObject* figure = shell::MakeSeatFigure(seat, kCourtPlayerLayer);
    figure->GetTransform().SetPosition(spot);
    // A person faces along its up axis, a bot along its right axis; both start facing the hoop.
    figure->GetTransform().SetEulerAngles({0.0f, 0.0f, bot ? 180.0f : 90.0f});
    // The court is seen from above, so gravity is off and the drag of 4 wears down pushes. Frozen
    // rotation keeps collisions from spinning the figure; the scripts turn it instead.
    auto* body = figure->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = 1.0f, .linearDrag = 4.0f, .gravityScale = 0.0f, .freezeRotation = true});
    figure->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.35f});
    auto* steps = figure->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.4f});
    auto* animation = figure->AddComponent<engine::Animation>(engine::AnimationDef{.clips = PlayerClips()});
    GameObject* drawing = GameObject::Create("Body", figure);
    if (bot) {
        // Turns the drawing from the up axis to the right axis, the front of a bot.
        drawing->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    }
    auto* sprite = drawing->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "CourtPlayer", .sortingOrder = 10});
    shell::DressInSeatColour(*figure, seat, {sprite});
    shell::DressSeatFigure(figure, seat,
                           {.hatParent = drawing, .hatPosition = {0.0f, 0.02f}, .hatSize = 0.5f});

    const glm::vec3 ahead = bot ? glm::vec3(0.55f, 0.0f, 0.0f) : glm::vec3(0.0f, 0.55f, 0.0f);
    // The ball in the player's hands. Its "Finish" tag is what another player's collision handler
    // looks for when stealing, and its layer is one that the bots' sensor searches.
    GameObject* carried = GameObject::Create("MyBall", figure);
    carried->SetTag("Finish");
    carried->SetLayer(kCourtCarriedLayer);
    carried->GetTransform().SetLocalPosition(ahead);
    auto* carriedCollider =
        carried->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.2f});
    auto* dribbles = carried->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.7f});
    GameObject* image = GameObject::Create("BallImg", carried);
    image->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "Basketball1", .sortingOrder = 12});
    auto* dribble = carried->AddComponent<MyBallScript>();
    dribble->Source = dribbles;
    dribble->Ball1 = engine::AudioClips::Get("bounce");
    dribble->Ball2 = engine::AudioClips::Get("bump");
    dribble->Col = carriedCollider;
    dribble->BallImg = image;
    // Stays hidden until TakeBall shows it.
    carried->SetActive(false);

    // Sits 0.55 * 1.4 = 0.77 in front of the player. The two radii, 0.35 each, add up to 0.70 for
    // a ball at full scale, so a new ball starts without overlapping its thrower.
    GameObject* release = GameObject::Create("BallSpawn", figure);
    // Clear of the thrower, pointing the way it faces: a thrown ball flies along its right axis.
    release->GetTransform().SetLocalPosition(ahead * 1.4f);
    release->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, bot ? 0.0f : 90.0f});

    auto* player = figure->AddComponent<BasketballPlayer>();
    player->IsLevel2 = level2;
    player->HoopTransform = hoop;
    player->BallPrefabTransform = release;
    player->MyBall = carried;
    player->MyBallCollider = carriedCollider;
    player->force = kBasketball.pushBack;
    player->MoveSpeed = kBasketball.walkSpeed;
    player->Source = steps;
    player->rb = body;
    player->Anim = animation;
    player->Step1 = engine::AudioClips::Get("step_a");
    player->Step2 = engine::AudioClips::Get("step_b");
    player->IsAIPlayer = bot;
    player->HorizontalAxys = shell::HorizontalAxis(seat);
    player->VertivcalAxys = shell::VerticalAxis(seat);
    // The sensor's mask is built from layers 2 and 12: 4 + 4096 = 4100. Balls in flight are on
    // layer 13, so bots don't chase a throw until it has landed.
    if (bot) {
        // Loose balls and the balls others carry.
        const shell::BotKit kit = shell::AddBotKit(
            *figure, {.maxVelocity = kBasketball.botRoamSpeed,
                      .checkRadius = kBasketball.botSightRadius,
                      .checkLayers = (1u << BallPrefabScript::kLandedLayer) | (1u << kCourtCarriedLayer)});
        player->SteeringBasics = kit.steering;
        player->CheckTarget = kit.sensor;
    }
    return figure;
}

// The kind is stored in the tag, "Track1" to "Track3", and players read it from there on a
// pick-up. The ball starts on the landed layer with IsShoting still true, so it can be picked up
// at once but plays no landing.
GameObject* MakeBasketball(int kind, bool level2, glm::vec3 at) {
    GameObject* ball = GameObject::Create("Ball");
    ball->SetTag("Track" + std::to_string(kind));
    ball->SetLayer(BallPrefabScript::kLandedLayer);
    ball->GetTransform().SetPosition(at);
    // With gravity off, only the light drag and collisions slow a throw. Continuous detection
    // keeps a fast ball from passing through a thin collider between two physics steps.
    auto* body = ball->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = 0.3f, .linearDrag = 0.55f, .angularDrag = 1.0f, .gravityScale = 0.0f, .continuous = true});
    ball->AddComponent<engine::CircleCollider2D>(
        engine::CircleColliderDef{.radius = 0.35f, .material = {.friction = 0.2f, .bounciness = 0.55f}});
    auto* source = ball->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.8f});
    // The orders of the shadow (1) and image (2) are the ones the ball script restores after a
    // landing.
    GameObject* shadow = GameObject::Create("Shadow", ball);
    shadow->GetTransform().SetLocalPosition({0.12f, -0.14f, 0.0f});
    auto* shadowSprite = shadow->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "BallShadow", .sortingOrder = 1});
    GameObject* image = GameObject::Create("Image", ball);
    auto* imageSprite = image->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = BallSprite(kind), .sortingOrder = 2});
    // Controller, CenterPos and objectPooler are not set here, since the script finds them itself
    // in Awake and Start.
    auto* script = ball->AddComponent<BallPrefabScript>();
    script->IsLevel2 = level2;
    script->rb = body;
    script->Source = source;
    script->Image = imageSprite;
    script->Shadow = shadowSprite;
    script->force = kBasketball.landingPush;
    script->ForcePower = kBasketball.throwImpulse;
    script->ShootSound = engine::AudioClips::Get("whoosh");
    script->Score1 = engine::AudioClips::Get("score");
    script->Score2 = engine::AudioClips::Get("coin");
    script->Hit1 = engine::AudioClips::Get("bounce");
    script->Hit2 = engine::AudioClips::Get("bump");
    script->FenceHit1 = engine::AudioClips::Get("impact");
    script->FenceHit2 = engine::AudioClips::Get("hit");
    script->ScoreClip = engine::AudioClips::Get("goal");
    return ball;
}

// The alarms object must exist, as it is used without a check. Cars given the same object report
// to the same AlarmAchieve.
GameObject* MakeParkedCar(glm::vec3 at, float angle, GameObject* alarms) {
    GameObject* car = GameObject::Create("ParkedCar");
    car->SetLayer(kCourtCarLayer);
    car->GetTransform().SetPosition(at);
    car->GetTransform().SetEulerAngles({0.0f, 0.0f, angle});
    car->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    car->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{.size = {1.5f, 0.75f}});
    auto* source = car->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.7f});
    GameObject* paint = GameObject::Create("Paint", car);
    auto* sprite = paint->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "ParkedCar", .sortingOrder = 3});
    GameObject* lights = GameObject::Create("Lights", car);
    lights->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "CarLights", .sortingOrder = 4});
    lights->SetActive(false);
    // Eight keys 0.3 s apart switch the lights on at 0, 0.6, 1.2 and 1.8 s and off in between.
    // Constant interpolation holds each state until the next key, which gives clean flashes, and
    // the closing key at 2.4 s leaves the lights off.
    AnimationClip blink{.name = "CarAlarmAnimation", .length = 2.4f};
    std::vector<engine::Keyframe> flashes;
    for (int i = 0; i < 8; ++i) {
        flashes.push_back({0.3f * static_cast<float>(i), i % 2 == 0 ? 1.0f : 0.0f, Interpolation::Constant});
    }
    flashes.push_back({2.4f, 0.0f});
    blink.Curve("Lights", AnimatedProperty::Active, flashes);
    auto* animation = car->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {blink}});
    // Hits are counted by a trigger that reaches 0.15 beyond the solid box on each side: (1.8 -
    // 1.5) / 2 and (1.05 - 0.75) / 2. A ball therefore enters it before it bounces off the body.
    // The ball script matches the "car" tag.
    GameObject* trigger = GameObject::Create("Hits", car);
    trigger->SetTag("car");
    trigger->SetLayer(kCourtCarLayer);
    trigger->AddComponent<engine::BoxCollider2D>(
        engine::BoxColliderDef{.size = {1.8f, 1.05f}, .isTrigger = true});
    auto* alarm = car->AddComponent<CarAlarmScript>();
    alarm->AlarmAchieve = alarms->GetComponent<shell::AlarmAchieve>();
    alarm->AlarmSound = {engine::AudioClips::Get("alarm")};
    alarm->Anim = animation;
    alarm->Source = source;
    car->AddComponent<CarRandomColor>()->SR = sprite;
    return car;
}

// Goes by the name under which a ball asks the pool for its spark.
GameObject* MakeHitEffect() {
    return MakePooledBurst("HitEffect", {.sprite = "CourtSpark",
                                         .count = 10,
                                         .lifetime = engine::FloatRange::Between(0.2f, 0.4f),
                                         .speed = engine::FloatRange::Between(1.0f, 2.5f),
                                         .size = engine::FloatRange::Between(0.1f, 0.22f),
                                         .from = engine::Color::FromBytes(255, 240, 160),
                                         .to = engine::Color::FromBytes(255, 180, 60),
                                         .radius = 0.1f});
}

}  // namespace minigames
