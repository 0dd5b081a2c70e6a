/*
 * Runs every knock-down as a chain of delayed calls: a hit hides the figure and schedules a step,
 * which shows it again or schedules the next one. Each step looks the player up afresh through
 * LivePlayer, since it may be destroyed during the wait.
 */
#include "shell/knockdown/HitController.h"

#include "shell/knockdown/RespawnHealth.h"

namespace shell {

namespace {

using engine::SetActive;

}  // namespace

void HitController::Start() {
    Source = GetComponent<engine::AudioSource>();
    // Overwrites any earlier value of Waittimer, so IsBoardGame must be set before Start runs.
    Waittimer = IsBoardGame ? kBoardMoneyWait : kMoneyWait;
}

engine::GameObject* HitController::LivePlayer() const {
    engine::GameObject* player = Player.Get();
    // A figure already marked for destruction counts as gone, even while its reference still
    // resolves.
    return player != nullptr && !player->IsDestroying() ? player : nullptr;
}

void HitController::PlaceFallenFigure() {
    if (engine::GameObject* player = LivePlayer()) {
        if (engine::GameObject* fallen = WispinPrefab.Get()) {
            // The copy takes over the figure's pose, so it lies where the figure stood.
            fallen->GetTransform().SetPosition(player->GetTransform().Position());
            fallen->GetTransform().SetRotation(player->GetTransform().Rotation());
        }
        player->SetActive(false);
    }
    SetActive(WispinPrefab, true);
}

void HitController::PlayOnce(const engine::AudioClipPtr& clip) {
    // A missing source or clip only skips the sound; the knock-down goes on.
    if (Source.IsValid() && clip) {
        Source->PlayOneShot(clip);
    }
}

void HitController::WispinHit() {
    PlaceFallenFigure();
    PlayOnce(HitSound);
    Invoke(&HitController::PlayerActive, waitTime);
}

void HitController::WispinHitMoney() {
    PlaceFallenFigure();
    PlayOnce(CarHitSound);
    Invoke(&HitController::PlayerActive, Waittimer);
}

void HitController::PlayerActive() {
    if (engine::GameObject* player = LivePlayer()) {
        player->SetActive(true);
    }
    SetActive(WispinPrefab, false);
}

void HitController::PrisonHit() {
    PlaceFallenFigure();
    Invoke(&HitController::PrisonPlayerActive, kPrisonWait);
}

void HitController::PrisonPlayerActive() {
    if (engine::GameObject* player = LivePlayer()) {
        if (engine::GameObject* home = HomeTransform.Get()) {
            // The move happens while the figure is still hidden. Without a home it reappears where
            // it fell.
            player->GetTransform().SetPosition(home->GetTransform().Position());
        }
        player->SetActive(true);
    }
    SetActive(WispinPrefab, false);
    SetActive(SpawnAnimation, true);
    // The effect ends 4 s after the hit: 2.5 s of waiting plus 1.5 s here.
    StartCoroutine(DeactivateAnim());
}

engine::Routine HitController::DeactivateAnim() {
    co_await engine::WaitForSeconds(kSpawnEffectTime);
    SetActive(SpawnAnimation, false);
}

void HitController::MoveToCemetery() {
    if (engine::GameObject* player = LivePlayer()) {
        player->SetActive(false);
    }
    // The board draws its own defeat effect: no fallen figure here.
    SetActive(WispinPrefab, false);
    Invoke(&HitController::MoveCamera, kCemeteryMoveDelay);
}

void HitController::MoveCamera() {
    engine::GameObject* player = LivePlayer();
    engine::GameObject* cemetery = CemeteryTransform.Get();
    if (player != nullptr && cemetery != nullptr) {
        player->GetTransform().SetPosition(cemetery->GetTransform().Position());
        player->GetTransform().SetRotation(cemetery->GetTransform().Rotation());
    }
    // Scheduled even when there is no cemetery, so the pawn then returns where it was.
    Invoke(&HitController::RespawnPlayer, kCemeteryRespawnDelay);
}

void HitController::RespawnPlayer() {
    engine::GameObject* player = LivePlayer();
    if (player == nullptr) {
        return;
    }
    player->SetActive(true);
    // The board pawn restores its own health.
    if (auto* pawn = player->GetComponent<RespawnHealth>()) {
        // Figures without this component come back just the same.
        pawn->RestoreHealth();
    }
}

}  // namespace shell
