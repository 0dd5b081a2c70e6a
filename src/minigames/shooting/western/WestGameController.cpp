/*
 * Switches figures between walking and standing, sends them off at the start and counts qualifying
 * wins toward an achievement in the settings.
 */
#include "minigames/shooting/western/WestGameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "minigames/shooting/western/WestPlayer.h"
#include "shell/achievements/AchievUnlock.h"

namespace minigames {

void WestGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* player = figure.GetComponent<WestPlayer>()) {
        player->IsMove = moving;
    }
}

void WestGameController::OnStartGame() {
    // Every figure sets off, each the way its first draw sends it.
    for (const engine::ObjectRef& figure : ActivePlayers) {
        if (auto* player = figure.IsValid() ? figure->GetComponent<WestPlayer>() : nullptr) {
            // ChangeSpeed does nothing while IsMove is false, so SetMoving has to reach the figure
            // first.
            player->ChangeSpeed();
        }
    }
}

void WestGameController::OnGameOver() {
    if (IsTie || PlayerName != "PlayerRed" || PlayerNumers != 1 || engine::Settings::GetInt("HatsRed") != 1 ||
        engine::Settings::GetInt(shell::AchievUnlock::Key(kAchievement)) != 0) {
        return;
    }
    const int wins = engine::Settings::GetInt("WestAchieveNum");
    // A stored count of 3 becomes 4 here; a stored 4 makes this the fifth win, which unlocks the
    // achievement and stores 5.
    if (wins + 1 < kAchievementWins) {
        engine::Settings::SetInt("WestAchieveNum", wins + 1);
    } else if (wins + 1 == kAchievementWins) {
        shell::AchievUnlock::Unlock(kAchievement);
        engine::Settings::SetInt("WestAchieveNum", kAchievementWins);
    }
}

}  // namespace minigames
