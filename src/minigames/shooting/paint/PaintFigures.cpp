/*
 * Builds the paint round's guns, balls, splashes, targets and crates, each returned as the root of
 * its object tree, and gives the scripts on them what they need. The clips find what they move by
 * child names, such as "Swivel/Gun", so names and nesting must match the paths. Tags link the
 * rest: a ball scores by the tag of the object it touches, and PaintPoolTag names the pool of each
 * gun.
 */
#include "minigames/shooting/paint/PaintFigures.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/shooting/paint/PaintGameBulletScript.h"
#include "minigames/shooting/paint/PaintGamePlayer.h"
#include "minigames/shooting/paint/PaintSplashScript.h"
#include "minigames/shooting/paint/PaintSprites.h"
#include "minigames/shooting/paint/PaintTuning.h"
#include "shell/seats/SeatFigure.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::GameObject;
using engine::Interpolation;

constexpr int kGunLayerBase = 8;  // one layer per seat, as every figure has
constexpr float kSwayPeriods[shell::kSeats] = {2.6f, 2.2f, 2.9f, 2.4f};

// The swivel's endless sweep over the range; each seat starts at its own side and pace.
AnimationClip Sway(int seat) {
    const float period = kSwayPeriods[seat];
    // Seat 1, for example, sets out at +gunSway, is at -gunSway after 1.1 s and back after 2.2 s.
    // The last key repeats the first, so the loop closes without a jump.
    const float from = seat % 2 == 0 ? -kPaint.gunSway : kPaint.gunSway;
    AnimationClip clip{.name = "Sway", .length = period, .wrapMode = engine::WrapMode::Loop};
    clip.Curve(
        "", AnimatedProperty::RotationZ,
        {{0.0f, from, Interpolation::Smooth}, {period * 0.5f, -from, Interpolation::Smooth}, {period, from}});
    return clip;
}

// The kick of a shot: the gun jumps back on its stand and settles.
AnimationClip Kick() {
    AnimationClip clip{.name = "PaintShootAnimation", .length = 0.22f};
    // The gun moves inside the swivel, so the recoil follows the aim of the moment and leaves the
    // sway alone. It is 0.16 back after 0.05 s and home at 0.22 s.
    clip.Curve("Swivel/Gun", AnimatedProperty::PositionY, {{0.0f, 0.0f}, {0.05f, -0.16f}, {0.22f, 0.0f}});
    clip.Curve("Swivel/Gun", AnimatedProperty::ScaleX, {{0.0f, 1.0f}, {0.05f, 1.12f}, {0.22f, 1.0f}});
    return clip;
}

// A target's wobble when paint lands on it.
AnimationClip Wobble() {
    AnimationClip clip{.name = "TargetHitAnimation", .length = 0.3f};
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        // Only the face is scaled, to 0.88, over to 1.06 and back to 1. The collider and any
        // splash hang on its parent and keep their size.
        clip.Curve("Face", axis,
                   {{0.0f, 1.0f, Interpolation::Smooth},
                    {0.08f, 0.88f, Interpolation::Smooth},
                    {0.18f, 1.06f, Interpolation::Smooth},
                    {0.3f, 1.0f}});
    }
    return clip;
}

struct TargetLook {
    const char* sprite;
    const char* tag;
    float radius;
};

// The tag decides the points in PaintGameBulletScript::PointsFor, so the smallest circle, 0.4 with
// "Track3", pays the most and the largest, 0.85 with "Track1", the least.
TargetLook LookOf(PaintTargetKind kind) {
    switch (kind) {
        case PaintTargetKind::Medium:
            return {"PaintTargetMedium", "Track2", 0.6f};
        case PaintTargetKind::Small:
            return {"PaintTargetSmall", "Track3", 0.4f};
        case PaintTargetKind::Large:
            break;
    }
    return {"PaintTargetLarge", "Track1", 0.85f};
}

}  // namespace

const char* PaintPoolTag(int seat) {
    // The strings are static because the caller gets a bare pointer into one, which has to outlive
    // the call.
    static const std::string tags[shell::kSeats] = {"PaintBallRed", "PaintBallBlue", "PaintBallGreen",
                                                    "PaintBallYellow"};
    // A seat out of range, such as -1, gets the first tag, "PaintBallRed".
    return tags[seat >= 0 && seat < shell::kSeats ? seat : 0].c_str();
}

// `seat` has to be from 0 to kSeats - 1, as Sway looks up its period with it. The sway loops on
// the swivel from the start, while the kick sits on the figure and is handed to the player script.
GameObject* MakePaintGun(int seat, glm::vec2 at) {
    GameObject* figure = shell::MakeSeatFigure(seat, kGunLayerBase + seat);
    figure->GetTransform().SetPosition({at, 0.0f});
    auto* source = figure->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.8f});
    auto* kick = figure->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {Kick()}});
    GameObject* stand = GameObject::Create("Stand", figure);
    auto* standSprite = stand->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "PaintStand", .sortingOrder = 8});
    GameObject* swivel = GameObject::Create("Swivel", figure);
    swivel->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {Sway(seat)}, .autoplay = "Sway"});
    GameObject* gun = GameObject::Create("Gun", swivel);
    auto* gunSprite = gun->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "PaintGun", .scale = {1.35f, 1.35f}, .sortingOrder = 10});
    // Hangs from the swivel and not the gun, so it turns with the sway but is not jerked by the
    // kick.
    GameObject* muzzle = GameObject::Create("ShootTransform", swivel);
    muzzle->GetTransform().SetLocalPosition({0.0f, 1.35f, 0.0f});

    auto* player = figure->AddComponent<PaintGamePlayer>();
    player->MyID = seat;
    player->Tag = PaintPoolTag(seat);
    player->ShootTransform = muzzle;
    player->ShootSound = engine::AudioClips::Get("pop");
    player->Source = source;
    player->Anim = kick;
    std::vector<engine::Ref<engine::SpriteRenderer>> tinted = {standSprite, gunSprite};
    for (int i = 0; i < kPaint.magazine; ++i) {
        GameObject* ball = GameObject::Create("Ball" + std::to_string(i + 1), figure);
        // The row is centred: five balls stand at -0.56, -0.28, 0, 0.28 and 0.56. They hang from
        // the figure, so they stay put while the gun sways.
        ball->GetTransform().SetLocalPosition({-0.56f + 0.28f * static_cast<float>(i), -0.8f, 0.0f});
        tinted.emplace_back(ball->AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sprite = "PaintBall", .scale = {0.75f, 0.75f}, .sortingOrder = 9}));
        player->Bullets[static_cast<size_t>(i)] = ball;
    }
    shell::DressInSeatColour(*figure, seat, tinted);
    return figure;
}

GameObject* MakePaintBall(int seat) {
    GameObject* ball = GameObject::Create("PaintBall");
    auto* body = ball->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = kPaint.ballMass, .gravityScale = 0.0f, .freezeRotation = true, .continuous = true});
    // A trigger passes through what it touches instead of bouncing; the script's OnTriggerEnter2D
    // decides what counts as a hit.
    ball->AddComponent<engine::CircleCollider2D>(
        engine::CircleColliderDef{.radius = kPaint.ballRadius, .isTrigger = true});
    auto* sprite = ball->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "PaintBall", .sortingOrder = 15});
    shell::DressInSeatColour(*ball, seat, {sprite});
    auto* script = ball->AddComponent<PaintGameBulletScript>();
    script->rb = body;
    script->ForcePower = kPaint.launchImpulse;
    // The lambda holds its own copy of the seat, since it is called when a ball lands, after this
    // function has returned.
    script->Splash = engine::Template{"PaintSplash", [seat] {
                                          return MakePaintSplash(seat);
                                      }};
    return ball;
}

GameObject* MakePaintSplash(int seat) {
    GameObject* splash = GameObject::Create("PaintSplash");
    auto* sprite = splash->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = kPaintSplashSprites[0], .sortingOrder = kPaint.hitSplashOrder});
    shell::DressInSeatColour(*splash, seat, {sprite});
    auto* source = splash->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.7f});
    auto* script = splash->AddComponent<PaintSplashScript>();
    script->SplashImg.assign(std::begin(kPaintSplashSprites), std::end(kPaintSplashSprites));
    script->HitSound = {engine::AudioClips::Get("splash"), engine::AudioClips::Get("hit")};
    script->Misssound = engine::AudioClips::Get("bump");
    script->SR = sprite;
    script->Source = source;
    return splash;
}

GameObject* MakePaintTarget(PaintTargetKind kind, float lane, float span, float period, bool fromLeft) {
    const TargetLook look = LookOf(kind);
    GameObject* track = GameObject::Create("TargetTrack");
    track->GetTransform().SetPosition({0.0f, lane, 0.0f});
    // Across to the other side and back, forever; `fromLeft` says where it sets out.
    const float start = fromLeft ? -span : span;
    // With a span of 5 and a period of 4 s, from the left, the target is at -5, at 5 after 2 s and
    // at -5 again after 4 s. The track stays on its lane; only the child slides.
    AnimationClip slide{.name = "Slide", .length = period, .wrapMode = engine::WrapMode::Loop};
    slide.Curve("Target", AnimatedProperty::PositionX,
                {{0.0f, start, Interpolation::Smooth},
                 {period * 0.5f, -start, Interpolation::Smooth},
                 {period, start}});
    track->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {slide}, .autoplay = "Slide"});

    GameObject* target = GameObject::Create("Target", track);
    // The tag has to be on the object with the collider, because that is where a ball reads it.
    target->SetTag(look.tag);
    target->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Kinematic});
    target->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = look.radius});
    target->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {Wobble()}});
    GameObject* face = GameObject::Create("Face", target);
    face->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = look.sprite, .sortingOrder = -5});
    return track;
}

GameObject* MakePaintCrate(glm::vec2 at) {
    GameObject* crate = GameObject::Create("Crate");
    // This tag is worth 0 points, which still ends the ball's flight with a splash; without it the
    // ball would fly through.
    crate->SetTag("Box");
    crate->GetTransform().SetPosition({at, 0.0f});
    crate->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    crate->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{.size = {1.0f, 1.0f}});
    crate->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "PaintCrate", .sortingOrder = -6});
    return crate;
}

}  // namespace minigames
