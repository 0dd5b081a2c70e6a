/*
 * Runs one seat's gun: refilling it, firing it and showing the balls left. Button presses and the
 * bot's timer reach the same Shoot through two entry points, each of which turns away the other
 * kind of seat. BulletCount is the state they share, and every change to it here is followed by
 * UpdateBullets, so the row of balls stays in step.
 */
#include "minigames/shooting/paint/PaintGamePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "minigames/shooting/paint/PaintGameBulletScript.h"
#include "shell/pools/ObjectPoller.h"

namespace minigames {

void PaintGamePlayer::Start() {
    objectPooler = shell::ObjectPoller::Instance;
    BulletCount = kPaint.magazine;
    UpdateBullets();
    if (IsAiPlayer) {
        NeedTiemr = engine::Random::Range(kPaint.botWaitLow, kPaint.botWaitHigh);
    }
}

void PaintGamePlayer::Update() {
    // While IsMove is off neither the reload nor the bot's wait advances, so both go on later from
    // where they stood.
    if (!IsMove) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    if (BulletCount < kPaint.magazine) {
        ReloadTimer += dt;
        if (ReloadTimer >= kPaint.reloadEvery) {
            // Time beyond reloadEvery is dropped, not carried over, so a long frame gives back one
            // ball at most.
            ReloadTimer = 0.0f;
            ++BulletCount;
            UpdateBullets();
        }
    }
    if (IsAiPlayer) {
        NeedTiemr -= dt;
        if (NeedTiemr <= 0.0f) {
            PlayerButtonDownAI();
            NeedTiemr = engine::Random::Range(kPaint.botWaitLow, kPaint.botWaitHigh);
        }
    }
}

void PaintGamePlayer::PlayerButtonDown() {
    if (!IsAiPlayer) {
        Shoot();
    }
}

void PaintGamePlayer::PlayerButtonDownAI() {
    if (IsAiPlayer) {
        Shoot();
    }
}

void PaintGamePlayer::UpdateBullets() {
    for (int i = 0; i < kPaint.magazine; ++i) {
        // With BulletCount at 3, entries 0 to 2 are shown and 3 and 4 hidden.
        engine::SetActive(Bullets[static_cast<size_t>(i)], i < BulletCount);
    }
}

void PaintGamePlayer::Shoot() {
    if (!IsMove || BulletCount <= 0) {
        return;
    }
    // The ball is spent before the pool is asked for one, so the count, animation and sound do not
    // depend on what the pool returns.
    --BulletCount;
    UpdateBullets();
    if (Anim.IsValid()) {
        Anim->Restart("PaintShootAnimation");
    }
    if (Source.IsValid() && ShootSound) {
        Source->PlayOneShot(ShootSound);
    }
    if (!objectPooler.IsValid()) {
        return;
    }
    const engine::Transform& muzzle =
        ShootTransform.IsValid() ? ShootTransform->GetTransform() : GetTransform();
    engine::GameObject* ball = objectPooler->SpawnFromPool(Tag, muzzle.Position(), muzzle.Rotation());
    if (ball == nullptr) {
        return;
    }
    ball->SetName(GetGameObject().Name());
    if (auto* script = ball->GetComponent<PaintGameBulletScript>()) {
        script->playerID = MyID;
    }
}

}  // namespace minigames
