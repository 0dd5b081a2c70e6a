/*
 * Fits the ninja rules into the last-survivor round. Fighters float until the start hook turns
 * their gravity on, and the end hook settles two achievements. The win count is loaded when seats
 * are chosen, raised at the end and saved again.
 */
#include "minigames/shooting/ninja/NinjaGameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "minigames/shooting/ninja/NinjaScript.h"
#include "minigames/shooting/ninja/NinjaTuning.h"
#include "shell/achievements/AchievUnlock.h"

namespace minigames {

void NinjaGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* ninja = figure.GetComponent<NinjaScript>()) {
        ninja->IsSMove = moving;
    }
}

void NinjaGameController::OnSeatsChosen(const shell::SeatPlan& plan) {
    (void)plan;
    NinjaAchieveCount = engine::Settings::GetInt("NinjaAchieveCount");
    if (IsLevel2 && Source.IsValid() && LightSaberSound) {
        Source->PlayOneShot(LightSaberSound);
    }
}

void NinjaGameController::OnStartGame() {
    for (const engine::ObjectRef& figure : ActivePlayers) {
        if (auto* ninja = figure.IsValid() ? figure->GetComponent<NinjaScript>() : nullptr) {
            ninja->ActiveGravity();
        }
    }
}

void NinjaGameController::OnGameOver() {
    if (PlayerName != "PlayerRed" || PlayerNumers != 1) {
        return;
    }
    // Wins are counted only while this achievement is locked; the win that unlocks it is not
    // written back.
    if (engine::Settings::GetInt(shell::AchievUnlock::Key(kNinja.winsAchievement)) == 0) {
        ++NinjaAchieveCount;
        if (NinjaAchieveCount > kNinja.winsForAchievement) {
            shell::AchievUnlock::Unlock(kNinja.winsAchievement);
        } else {
            engine::Settings::SetInt("NinjaAchieveCount", NinjaAchieveCount);
        }
    }
    // The comparison is exact and packs have no cap, so a fighter healed above its starting health
    // misses out, while one hurt and healed back to exactly that value qualifies.
    if (engine::Settings::GetInt(shell::AchievUnlock::Key(kNinja.fullHealthAchievement)) == 0 &&
        RedNinja.IsValid() && RedNinja->Health == kNinja.health) {
        shell::AchievUnlock::Unlock(kNinja.fullHealthAchievement);
    }
}

}  // namespace minigames
