/*
 * Releases the balloons and runs the rainbow bonus from its spawn to the blink that ends it. While
 * the spawner is active, Update waits and sends out one bonus balloon, then holds back the next
 * until SetBonus reports that one taken. SetBonus recolours the balloons in Ballons, a list they
 * join themselves, and starts a countdown in Update; when it runs out, the ResetColor routine
 * blinks them and gives them their own colours again. PlayerNum must hold the taker's seat before
 * SetBonus is called.
 */
#include "minigames/arena/knights/BallonsController.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "minigames/arena/knights/BallonScript.h"
#include "minigames/arena/knights/KnightsFigures.h"
#include "shell/pools/ObjectPoller.h"

namespace minigames {

glm::vec3 BallonsController::SpawnPosition() const {
    if (SpawnPos.empty()) {
        return GetTransform().Position();
    }
    const glm::vec3 point =
        SpawnPos[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(SpawnPos.size())))];
    // One shift for both coordinates.
    const float d = engine::Random::Range(-0.5f, 0.5f);
    // The shared shift moves the point along a diagonal: with d = 0.3, (2, 1) becomes (2.3, 1.3).
    return {point.x + d, point.y + d, 0.0f};
}

void BallonsController::PlaySpawnSound() {
    if (!Source.IsValid() || SpawnSound.empty()) {
        return;
    }
    Source->SetClip(
        SpawnSound[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(SpawnSound.size())))]);
    Source->SetPitch(engine::Random::Range(0.8f, 1.2f));
    Source->Play();
}

void BallonsController::SpawnerActivation() {
    IsMove = true;
    FirstSpawn();
}

void BallonsController::SpawnerDeactivation() {
    // This stops only new bonus balloons; a bonus already running still counts down and ends.
    IsMove = false;
}

void BallonsController::FirstSpawn() {
    PlaySpawnSound();
    shell::ObjectPoller* pools = shell::ObjectPoller::Instance.Get();
    if (pools == nullptr) {
        return;
    }
    for (const char* pool : kBalloonPools) {
        for (int i = 0; i < kKnights.balloonsPerColour; ++i) {
            pools->SpawnFromPool(pool, SpawnPosition(), GetTransform().Rotation());
        }
    }
}

void BallonsController::SpawnBonus() {
    PlaySpawnSound();
    if (shell::ObjectPoller* pools = shell::ObjectPoller::Instance.Get()) {
        pools->SpawnFromPool("BalloonBonus", SpawnPosition(), GetTransform().Rotation());
    }
}

void BallonsController::Update() {
    const float dt = engine::Time::DeltaTime();
    if (IsMove && !IsSpawnBonus) {
        BonusWait += dt;
        if (BonusWait >= NeetTime) {
            IsSpawnBonus = true;
            // The whole-number range leaves out its upper bound, so the next wait is 2 to 9
            // seconds.
            NeetTime = static_cast<float>(engine::Random::Range(2, 10));
            BonusWait = 0.0f;
            SpawnBonus();
        }
    }
    if (IsBonus) {
        if (BonusTimer > 0.0f) {
            BonusTimer -= dt;
        } else {
            IsBonus = false;
            co = StartCoroutine(ResetColor());
        }
    }
}

void BallonsController::SpawnBalloons() {
    PlaySpawnSound();
    engine::GameObject* balloon = RespawnObject.Get();
    if (balloon == nullptr) {
        return;
    }
    balloon->GetTransform().SetPosition(SpawnPosition());
    balloon->SetActive(true);
    if (auto* script = balloon->GetComponent<BallonScript>()) {
        // This balloon does not come through the pool here, so its spawn setup has to be called by
        // hand.
        script->OnObjectSpawn();
    }
}

void BallonsController::SetBonus() {
    // A bonus taken during the last one's blinking must stop that routine, or it would put the own
    // colours back in the middle of the new bonus.
    if (co) {
        StopCoroutine(co);
        co = {};
    }
    IsSpawnBonus = false;
    if (TimerSource.IsValid() && Bonussound) {
        TimerSource->PlayOneShot(Bonussound);
    }
    IsBonus = true;
    BonusTimer = kKnights.bonusLength;
    for (const engine::Ref<BallonScript>& balloon : Ballons) {
        if (BallonScript* script = balloon.Get()) {
            // The balloon's SetBonus looks up the colour by BonusNum, so the seat goes in first.
            script->BonusNum = PlayerNum;
            script->SetBonus();
        }
    }
}

engine::Routine BallonsController::ResetColor() {
    if (TimerSource.IsValid() && TimerSound) {
        TimerSource->PlayOneShot(TimerSound);
    }
    // Own, bonus, own, bonus, own, bonus; the balloons keep the taker's name until the end.
    for (int step = 0; step < 6; ++step) {
        for (const engine::Ref<BallonScript>& balloon : Ballons) {
            if (BallonScript* script = balloon.Get()) {
                if (step % 2 == 0) {
                    script->ResetColor();
                } else {
                    script->ResetBonusColor();
                }
            }
        }
        co_await engine::WaitForSeconds(kKnights.bonusBlinkStep);
    }
    for (const engine::Ref<BallonScript>& balloon : Ballons) {
        if (BallonScript* script = balloon.Get()) {
            // Unlike the blink, which only changes the sprite's colour, this also restores the
            // balloon's name and layer and clears its bonus flag.
            script->GetMyColor();
        }
    }
    co = {};
}

}  // namespace minigames
