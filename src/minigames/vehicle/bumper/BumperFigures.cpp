/*
 * Assembles the moving objects of the bumper arenas: the cars and the two kinds of ball. Each
 * maker creates the object, adds its physics and sprites, and then fills in its script's fields,
 * so the components a script refers to exist by then. The balls share one base of body, collider
 * and sound source, and differ in tag, looks, script and the controller they report to. Car
 * placement uses the same side-turning helpers as the arena, which keeps each car in front of its
 * own goal.
 */
#include "minigames/vehicle/bumper/BumperFigures.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/vehicle/bumper/BallPlayerscript.h"
#include "minigames/vehicle/bumper/BumperArenaParts.h"
#include "minigames/vehicle/bumper/BumperBall.h"
#include "minigames/vehicle/bumper/BumperCarGameController.h"
#include "minigames/vehicle/bumper/BumperLightGameController.h"
#include "minigames/vehicle/bumper/BumperTuning.h"
#include "minigames/vehicle/bumper/LightBall.h"
#include "minigames/vehicle/bumper/MetalBallScript.h"
#include "shell/seats/SeatDress.h"
#include "shell/seats/SeatFigure.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::GameObject;

// Full bounce and no friction, so a contact neither slows a ball nor drags it sideways.
constexpr engine::PhysicsMaterial2D kBouncy{.friction = 0.0f, .bounciness = 1.0f};

// The tag tells the two kinds apart: metal balls carry "Ball", and light balls carry "Road", the
// tag a car checks before it claims one.
GameObject* MakeBall(const char* name, const char* tag) {
    GameObject* ball = GameObject::Create(name);
    ball->SetTag(tag);
    ball->SetLayer(kBumperBallLayer);
    // With no gravity a ball keeps rolling in this view from above. Continuous detection keeps a
    // fast one from jumping through a thin wall between two steps.
    ball->AddComponent<engine::Rigidbody2D>(
        engine::Rigidbody2DDef{.gravityScale = 0.0f, .freezeRotation = true, .continuous = true});
    ball->AddComponent<engine::CircleCollider2D>(
        engine::CircleColliderDef{.radius = kBumper.ballRadius, .material = kBouncy});
    ball->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.6f});
    return ball;
}

}  // namespace

GameObject* MakeBumperCar(int seat) {
    GameObject* car = shell::MakeSeatFigure(seat, kBumperArenaLayer);
    const float turn = SideTurn(seat);
    // The car stands carInset inside the border on its own side, in the middle of its track.
    const glm::vec2 home = OnSide(seat, {0.0f, -kBumper.halfSize + kBumper.carInset});
    car->GetTransform().SetPosition({home, 0.0f});
    car->GetTransform().SetRotation(glm::angleAxis(glm::radians(turn), glm::vec3(0, 0, 1)));
    // A kinematic body goes where its script moves it and is not pushed back by the balls that hit
    // it.
    car->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Kinematic});
    car->AddComponent<engine::BoxCollider2D>(
        engine::BoxColliderDef{.size = {kBumper.carLength, kBumper.carWidth}, .material = kBouncy});
    // The picture is a child of its own so that leaning turns it without turning the collider on
    // the car. The pole and the hat hang on this child and lean along.
    GameObject* body = GameObject::Create("Car", car);
    auto* sprite = body->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "BumperCar", .sortingOrder = 10});
    GameObject* pole = GameObject::Create("Pole", body);
    pole->GetTransform().SetLocalPosition({-0.45f, 0.0f, 0.0f});
    pole->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "BumperPole", .sortingOrder = 12});
    shell::DressInSeatColour(*car, seat, {sprite});
    shell::DressSeatFigure(car, seat, {.hatParent = body, .hatPosition = {0.0f, 0.0f}, .hatSize = 0.42f});

    GameObject* sensor = GameObject::Create("CheckTarget", car);
    auto* sense = sensor->AddComponent<shell::GameObjectSens>();
    sense->checkRadius = kBumper.botSense;
    // A bit mask with one bit per layer: bits 10 and 9 give 1024 + 512 = 1536. Including the layer
    // for new balls lets a bot react to a ball that has just been launched.
    sense->CheckLayers = (1u << kBumperBallLayer) | (1u << kBumperNewBallLayer);
    sense->interval = 1;

    auto* script = car->AddComponent<BallPlayerscript>();
    script->ColorKey = shell::SeatKey("Color", seat);
    script->Speed = kBumper.carSpeed;
    script->CarObject = body;
    // The exact comparison works because the turn comes straight from a table of whole degrees.
    // Red and Yellow run along x, Blue and Green along y.
    script->IsXPos = turn == 0.0f || turn == 180.0f;
    // Turning can swap the two ends: with a trackEnd of 3, Yellow's a lies at x = 3 and b at x =
    // -3. The component-wise min and max below put them in order again, which std::clamp requires
    // of its bounds.
    const glm::vec2 a = OnSide(seat, {-kBumper.trackEnd, -kBumper.halfSize + kBumper.carInset});
    const glm::vec2 b = OnSide(seat, {kBumper.trackEnd, -kBumper.halfSize + kBumper.carInset});
    script->MinPosition = {glm::min(a, b), 0.0f};
    script->MaxPosition = {glm::max(a, b), 0.0f};
    // The values go in as top, bottom, left, right. A bot's target is held to the same track ends
    // as a person's car.
    script->playerBoundary = shell::Boundary(script->MaxPosition.y, script->MinPosition.y,
                                             script->MinPosition.x, script->MaxPosition.x);
    script->Sense = sense;
    return car;
}

GameObject* MakeMetalBall(BumperCarGameController& controller) {
    GameObject* ball = MakeBall("MetalBall", "Ball");
    // The sprite's scale is the collider's diameter, so the drawn ball follows any change of
    // radius.
    const float size = 2.0f * kBumper.ballRadius;
    ball->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "BumperMetalBall", .scale = {size, size}, .sortingOrder = 8});
    auto* script = ball->AddComponent<MetalBallScript>();
    script->rb = ball->GetComponent<engine::Rigidbody2D>();
    script->Speed = kBumper.metalSpeed;
    // The script holds a plain pointer to the controller, which therefore has to outlive the ball.
    script->BGC = &controller;
    script->Source = ball->GetComponent<engine::AudioSource>();
    script->SpawnSound = engine::AudioClips::Get("whoosh");
    script->HitSound1 = engine::AudioClips::Get("bounce");
    script->HitSound2 = engine::AudioClips::Get("hit");
    script->HitSound3 = engine::AudioClips::Get("bump");
    script->TriggerSound1 = engine::AudioClips::Get("fail");
    script->TriggerSound2 = engine::AudioClips::Get("impact");
    return ball;
}

GameObject* MakeLightBall(BumperLightGameController& controller) {
    // The starting name marks the ball as belonging to nobody until a car touches it.
    GameObject* ball = MakeBall(LightBall::kUnowned, "Road");
    const float size = 2.0f * kBumper.ballRadius;
    auto* script = ball->AddComponent<LightBall>();
    // The colour sprites: a bright rim, then the two glows round the ball.
    const float scales[3] = {1.15f, 2.0f, 3.0f};
    // The wider a glow, the lower its order: 7 for the rim, then 6 and 5. With the ball itself at
    // 8, the larger discs never cover the smaller ones.
    for (int i = 0; i < 3; ++i) {
        GameObject* glow = GameObject::Create("Glow" + std::to_string(i), ball);
        script->Sprites.emplace_back(glow->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
            .sprite = "BumperGlow", .scale = {size * scales[i], size * scales[i]}, .sortingOrder = 7 - i}));
    }
    script->MySprite = ball->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "BumperLightBall", .scale = {size, size}, .sortingOrder = 8});
    script->rb = ball->GetComponent<engine::Rigidbody2D>();
    script->Speed = kBumper.lightSpeed;
    script->BGC = &controller;
    script->Source = ball->GetComponent<engine::AudioSource>();
    script->SpawnSound = engine::AudioClips::Get("whoosh");
    script->HitSound1 = engine::AudioClips::Get("bounce");
    script->HitSound2 = engine::AudioClips::Get("pop");
    script->HitSound3 = engine::AudioClips::Get("bump");
    script->TriggerSound1 = engine::AudioClips::Get("score");
    script->TriggerSound2 = engine::AudioClips::Get("goal");
    return ball;
}

}  // namespace minigames
