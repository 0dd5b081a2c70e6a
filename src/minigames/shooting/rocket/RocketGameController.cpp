/*
 * Adds the rocket arena's own steps to the shared last-survivor round. The win count is read from
 * the settings when seats are chosen, and a qualifying win raises it at game over; the crate and
 * ammo spawners are switched on in between, when play starts.
 */
#include "minigames/shooting/rocket/RocketGameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "minigames/shooting/rocket/RocketPlayer.h"
#include "minigames/shooting/rocket/RocketTuning.h"
#include "shell/achievements/AchievUnlock.h"

namespace minigames {

RocketGameController::RocketGameController() {
    options.tutorialKey = "RocketTutorial";
}

void RocketGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* player = figure.GetComponent<RocketPlayer>()) {
        player->IsMove = moving;
    }
}

void RocketGameController::OnSeatsChosen(const shell::SeatPlan& plan) {
    RocketAchieveWinCount = engine::Settings::GetInt("RocketAchieveWinCount");
    (void)plan;
}

void RocketGameController::OnStartGame() {
    engine::SetActive(AmmoSpawner, true);
    engine::SetActive(BoxSpawner, true);
}

void RocketGameController::OnGameOver() {
    // A win counts only for "PlayerRed" in a single-player round, wearing the rocket hat, while
    // the achievement is still locked.
    if (PlayerName != "PlayerRed" || PlayerNumers != 1 ||
        engine::Settings::GetInt(shell::AchievUnlock::Key(kRocket.rocketAchievement)) != 0 ||
        engine::Settings::GetInt(shell::SeatKey("Hats", 0)) != kRocket.rocketHat) {
        return;
    }
    ++RocketAchieveWinCount;
    // Wins up to the limit are saved; the next one unlocks instead.
    if (RocketAchieveWinCount > kRocket.winsForRocketAchievement) {
        shell::AchievUnlock::Unlock(kRocket.rocketAchievement);
    } else {
        engine::Settings::SetInt("RocketAchieveWinCount", RocketAchieveWinCount);
    }
}

}  // namespace minigames
