/*
 * Moves a pooled light ball from launch to goal. A launch wipes all traces of the last use and
 * sends the ball off on the layer that passes other balls; a second later it joins them.
 * Collisions bounce it, a touching car gives it an owner and calls GetColor, and the first goal it
 * enters settles the point. IsFinish then blocks further scoring and recolouring until the next
 * launch.
 */
#include "minigames/vehicle/bumper/LightBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/physics/Collider2D.h"
#include "minigames/vehicle/bumper/BumperBall.h"
#include "minigames/vehicle/bumper/BumperLightGameController.h"
#include "minigames/vehicle/bumper/BumperTuning.h"
#include "shell/pools/ObjectPoller.h"
#include "shell/seats/ColorManager.h"
#include "shell/seats/SeatColor.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

// About 0.16, used for the glow sprites both when white and in a seat's colour.
constexpr float kGlowAlpha = 40.0f / 255.0f;

}  // namespace

void LightBall::Play(const engine::AudioClipPtr& clip) {
    if (Source.IsValid() && clip) {
        Source->PlayOneShot(clip);
    }
}

void LightBall::OnObjectSpawn() {
    // The object is reused, so a LeavePlay still pending from its last use would switch the new
    // ball off in mid-play.
    CancelInvoke();
    GetGameObject().SetName(kUnowned);
    PlayerKey.clear();
    // These sprites stay off until GetColor turns them on, so they show only on a ball that a car
    // has touched.
    for (const engine::Ref<engine::SpriteRenderer>& sprite : Sprites) {
        if (sprite.IsValid()) {
            sprite->SetEnabled(false);
        }
    }
    IsFinish = false;
    GetGameObject().SetLayer(kBumperNewBallLayer);
    NewColor = engine::Color::White();
    if (MySprite.IsValid()) {
        MySprite->SetColor(engine::Color::White().WithAlpha(AlphaCount / 255.0f));
    }
    for (size_t glow : {size_t{1}, size_t{2}}) {
        if (glow < Sprites.size() && Sprites[glow].IsValid()) {
            Sprites[glow]->SetColor(engine::Color::White().WithAlpha(kGlowAlpha));
        }
    }
    if (rb.IsValid()) {
        // The ball flies along its own up direction, so the rotation of the spawn point it was
        // placed with aims the shot.
        rb->SetVelocity(glm::vec2(GetTransform().Up()) * Speed);
        // Set here as well as in FixedUpdate, so a collision before the first physics step does
        // not bounce with the velocity of the last use.
        oldVel = rb->Velocity();
    }
    Play(SpawnSound);
    Invoke(&LightBall::JoinPlay, kBumper.lightSpawnLayerFor);
}

void LightBall::JoinPlay() {
    GetGameObject().SetLayer(kBumperBallLayer);
}

void LightBall::LeavePlay() {
    GetGameObject().SetActive(false);
}

void LightBall::FixedUpdate() {
    if (rb.IsValid()) {
        // Remembers the velocity before a contact changes it; Bounced needs this one as well as
        // the velocity found after the hit.
        oldVel = rb->Velocity();
    }
}

void LightBall::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.contacts.empty() && shell::ObjectPoller::Instance.IsValid()) {
        shell::ObjectPoller::Instance->SpawnFromPool("Sparkles", {collision.contacts.front().point, 0.0f},
                                                     GetTransform().Rotation());
    }
    if (rb.IsValid()) {
        const glm::vec2 bounced = Bounced(oldVel, rb->Velocity(), collision);
        // Only cars speed the ball up: a bounce of 4.5 leaves a car at 4.95.
        rb->SetVelocity(collision.CompareTag("Player") ? bounced * kBumper.lightCarBoost : bounced);
    }
    // The upper bound is exclusive, so this gives 1, 2 or 3.
    const int sound = engine::Random::Range(1, 4);
    Play(sound == 1 ? HitSound1 : sound == 2 ? HitSound2 : HitSound3);
}

void LightBall::GetColor() {
    if (IsFinish) {
        return;
    }
    // PlayerKey serves twice: as the settings key of the seat's chosen colour number and, below,
    // to find the seat itself.
    ColorCount = engine::Settings::GetInt(PlayerKey);
    for (const engine::Ref<engine::SpriteRenderer>& sprite : Sprites) {
        if (sprite.IsValid()) {
            sprite->SetEnabled(true);
        }
    }
    if (!shell::ColorManager::Instance.IsValid()) {
        return;
    }
    NewColor =
        shell::ColorManager::Instance->Entry(ColorCount, shell::SeatOfColorKey(PlayerKey)).WithAlpha(1.0f);
    if (MySprite.IsValid()) {
        // A black seat's ball would vanish on the dark floor: it glows in near-black grey.
        MySprite->SetColor(shell::IsBlack(NewColor)
                               ? engine::Color::FromBytes(10, 10, 10).WithAlpha(AlphaCount / 255.0f)
                               : NewColor);
    }
    for (size_t glow : {size_t{1}, size_t{2}}) {
        if (glow < Sprites.size() && Sprites[glow].IsValid()) {
            Sprites[glow]->SetColor(NewColor.WithAlpha(kGlowAlpha));
        }
    }
}

void LightBall::OnTriggerEnter2D(engine::Collider2D& other) {
    const int goal = SeatOfGoalTag(other.GetGameObject().Tag());
    if (IsFinish || goal < 0) {
        return;
    }
    // Set before anything else, so touching a second goal trigger during the remaining 2.5 seconds
    // has no effect.
    IsFinish = true;
    if (BGC.IsValid()) {
        // Runs before the owner is looked up, so a ball nobody touched also frees its place in the
        // schedule.
        BGC->BallResume();
    }
    Invoke(&LightBall::LeavePlay, kBumper.leaveAfterGoal);
    Play(engine::Random::Range(1, 3) == 1 ? TriggerSound1 : TriggerSound2);
    const int owner = shell::SeatOfFigureName(GetGameObject().Name());
    if (owner < 0 || !BGC.IsValid()) {
        return;
    }
    // A ball owned by seat 1 costs that seat a point in goal 1 and earns it one in goal 0, 2 or 3.
    // The seat scored against loses nothing.
    if (owner == goal) {
        BGC->RemovePoint(owner);
    } else {
        BGC->AddPoint(owner);
    }
}

}  // namespace minigames
