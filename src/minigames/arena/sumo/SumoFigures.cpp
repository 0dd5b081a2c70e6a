/*
 * Assembles the sumo round's figures in code: wrestlers, the centre piece with its gloves, and
 * templates for splashes and drifting hazards. The two Make functions build an object at once,
 * while Burst and HazardTemplate return a recipe that builds one when it is instantiated. Tags,
 * clip names and child names set here are what SumoPlayer and CenterScript look for at run time,
 * so they have to be changed on both sides together.
 */
#include "minigames/arena/sumo/SumoFigures.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/arena/sumo/CenterScript.h"
#include "minigames/arena/sumo/SumoGameController.h"
#include "minigames/arena/sumo/SumoPlayer.h"
#include "minigames/common/WaterMover.h"
#include "shell/seats/SeatDress.h"
#include "shell/seats/SeatFigure.h"
#include "shell/seats/Seats.h"
#include "shell/winners/DestroyByTime.h"

namespace minigames {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Color;
using engine::GameObject;
using engine::Interpolation;

// The curves address the child called "Body", so the name must match the one MakeSumoPlayer gives
// the drawing. The stop clip holds both scales at 1, which undoes whatever squash the move clip
// was showing when it was cut off. The move clip starts and ends at 1, so its loop has no jump.
std::vector<AnimationClip> WrestlerClips() {
    AnimationClip stop{.name = "PlayerStopAnimation", .length = 0.2f};
    stop.Curve("Body", AnimatedProperty::ScaleX, {{0.0f, 1.0f}});
    stop.Curve("Body", AnimatedProperty::ScaleY, {{0.0f, 1.0f}});
    AnimationClip move{.name = "PlayerMoveAnimation", .length = 0.3f, .wrapMode = engine::WrapMode::Loop};
    move.Curve("Body", AnimatedProperty::ScaleX,
               {{0.0f, 1.0f, Interpolation::Smooth}, {0.15f, 1.08f, Interpolation::Smooth}, {0.3f, 1.0f}});
    move.Curve("Body", AnimatedProperty::ScaleY,
               {{0.0f, 1.0f, Interpolation::Smooth}, {0.15f, 0.93f, Interpolation::Smooth}, {0.3f, 1.0f}});
    return {stop, move};
}

// A burst of the liquid where something falls in or breaks.
engine::Template Burst(const char* name, Color from, Color to, int count, float speed, const char* sound) {
    // The lambda copies its captures because it runs long after Burst has returned. For name and
    // sound only the pointers are copied, so callers must pass text that lives on, such as string
    // literals.
    return {name, [=] {
                GameObject* burst = GameObject::Create(name);
                engine::ParticleSystemDef drops;
                drops.duration = 0.5f;
                drops.looping = false;
                drops.startLifetime = engine::FloatRange::Between(0.3f, 0.6f);
                // A speed of 4 gives drops between 1.6 and 4, which spreads them over the splash
                // instead of forming one thin ring.
                drops.startSpeed = engine::FloatRange::Between(speed * 0.4f, speed);
                drops.startSize = engine::FloatRange::Between(0.12f, 0.3f);
                drops.startColor = engine::ColorRange::Between(from, to);
                // With no steady rate, the drops come solely from the single burst at time 0.
                drops.rateOverTime = 0.0f;
                drops.bursts = {{0.0f, count}};
                drops.shape = {engine::ParticleShapeKind::Circle, 0.3f};
                drops.sprite = "SumoDrop";
                drops.sortingOrder = 22;
                burst->AddComponent<engine::ParticleSystem>(drops);
                burst->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
                    .clip = engine::AudioClips::Get(sound), .volume = 0.7f, .playOnAwake = true});
                // Must stay above the longest drop life of 0.6 s, or drops would vanish in
                // mid-flight.
                burst->AddComponent<shell::DestroyByTime>()->LifeTime = 0.8f;
                return burst;
            }};
}

}  // namespace

// Each seat has its own layer, so seat 2 lands on layer 12. The bot flag and the permission to
// move are not set here; they arrive later through SumoGameController.
GameObject* MakeSumoPlayer(int seat, bool oxide, SumoGameController& controller) {
    GameObject* figure = shell::MakeSeatFigure(seat, kSumoLayerBase + seat);
    // The pitch is seen from above, hence no gravity. Rotation is frozen so that knocks cannot
    // turn a wrestler; its facing comes from SumoPlayer writing the transform.
    auto* body = figure->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = 1.0f, .linearDrag = kSumo.linearDrag, .gravityScale = 0.0f, .freezeRotation = true});
    figure->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.45f});
    auto* source = figure->AddComponent<engine::AudioSource>();
    auto* iceSource = figure->AddComponent<engine::AudioSource>();
    // The drawing is a separate child so that the clips can squash it while SumoPlayer sets the
    // scale of the root. On one object the two would overwrite each other.
    GameObject* drawing = GameObject::Create("Body", figure);
    auto* sprite = drawing->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SumoWrestler", .sortingOrder = 10});
    shell::DressInSeatColour(*figure, seat, {sprite});
    shell::DressSeatFigure(figure, seat,
                           {.hatParent = drawing, .hatPosition = {0.0f, 0.02f}, .hatSize = 0.5f});

    auto* player = figure->AddComponent<SumoPlayer>();
    player->Controller = &controller;
    player->IsOxide = oxide;
    player->WaterSplash = oxide ? Burst("WaterSplash", Color::FromBytes(150, 240, 60),
                                        Color::FromBytes(60, 170, 40), 24, 4.0f, "splash")
                                : Burst("WaterSplash", Color::FromBytes(220, 240, 255),
                                        Color::FromBytes(80, 160, 230), 24, 4.0f, "splash");
    // Set on both maps, though SumoPlayer spawns it only when IsOxide is set.
    player->DestroyEffect = Burst("DestroyEffect", Color::FromBytes(190, 255, 90),
                                  Color::FromBytes(90, 200, 50), 14, 2.5f, "break");
    player->Step1 = engine::AudioClips::Get("step_a");
    player->Step2 = engine::AudioClips::Get("step_b");
    player->Ball1 = engine::AudioClips::Get("bump");
    player->Ball2 = engine::AudioClips::Get("bounce");
    // Two sources keep the sounds apart: this one plays steps and bumps between wrestlers,
    // IceSource the hits on hazards.
    player->Source = source;
    player->IceSource = iceSource;
    player->rb = body;
    player->Anim = figure->AddComponent<engine::Animation>(engine::AnimationDef{.clips = WrestlerClips()});
    return figure;
}

// The body is kinematic, so wrestlers running into it cannot push it off the middle while
// CenterScript turns it.
GameObject* MakeCentrePiece() {
    GameObject* centre = GameObject::Create("Center");
    centre->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Kinematic});
    centre->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.42f});
    centre->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SumoPost", .sortingOrder = 8});
    auto* script = centre->AddComponent<CenterScript>();
    // Set at once, so the punch timer runs from the first update without a further call.
    script->IsStart = true;
    script->Source = centre->AddComponent<engine::AudioSource>();
    script->KickSound1 = engine::AudioClips::Get("kick");
    script->KickSound2 = engine::AudioClips::Get("hit");
    for (int i = 0; i < 4; ++i) {
        // Each arm holds its glove at rest and throws it out on a punch.
        GameObject* arm = GameObject::Create("BoxHand" + std::to_string(i + 1), centre);
        // Turning the arm lets one clip serve the four directions, since it moves the glove along
        // the arm's own y axis. For i = 1 the arm is turned 90 degrees and the glove's rest point
        // (0, 0.55) ends up at (-0.55, 0) from the centre.
        arm->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f * static_cast<float>(i)});
        GameObject* glove = GameObject::Create("Glove", arm);
        glove->GetTransform().SetLocalPosition({0.0f, 0.55f, 0.0f});
        glove->AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sprite = "SumoGlove", .sortingOrder = 9});
        glove->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.2f});
        // CenterScript restarts the clip by this name. The glove shoots from 0.55 to 1.35 in 0.12
        // s and takes 0.38 s to return; with its radius of 0.2 it reaches 1.55 from the centre.
        // The first and last keys equal the rest position, so a punch starts and ends without a
        // jump.
        AnimationClip punch{.name = "BoxHandAnimation", .length = 0.5f};
        punch.Curve(
            "Glove", AnimatedProperty::PositionY,
            {{0.0f, 0.55f, Interpolation::Smooth}, {0.12f, 1.35f, Interpolation::Smooth}, {0.5f, 0.55f}});
        script->BoxHand.emplace_back(
            arm->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {punch}}));
    }
    return centre;
}

// The map's choices are captured by value, so one template can go on producing hazards after the
// scene builder has returned. Position and heading are left to whoever instantiates it.
engine::Template HazardTemplate(bool oxide, float speed, float life) {
    return {"Hazard", [=] {
                GameObject* hazard = GameObject::Create(oxide ? "Drum" : "Floe");
                // SumoPlayer tells hazards from wrestlers by this tag; without it a hit would
                // neither bounce the player nor remove the hazard.
                hazard->SetTag("Hazard");
                hazard->AddComponent<engine::Rigidbody2D>(
                    engine::Rigidbody2DDef{.type = engine::BodyType::Kinematic});
                hazard->AddComponent<engine::CircleCollider2D>(
                    engine::CircleColliderDef{.radius = oxide ? 0.32f : 0.4f});
                hazard->AddComponent<engine::SpriteRenderer>(
                    engine::SpriteRendererDef{.sprite = oxide ? "SumoDrum" : "SumoFloe", .sortingOrder = 7});
                auto* mover = hazard->AddComponent<WaterMover>();
                mover->IsHazard = true;
                mover->Speed = speed;
                mover->LifeTime = life;
                return hazard;
            }};
}

}  // namespace minigames
