/*
 * Connects the shared timed round to the hammer figures: it passes on the permission to move,
 * starts the mushrooms and books the blows.
 */
#include "minigames/arena/hammer/HammerGameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "minigames/arena/hammer/HammerPlayer.h"
#include "shell/achievements/AchievUnlock.h"

namespace minigames {

void HammerGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* player = figure.GetComponent<HammerPlayer>()) {
        player->IsMove = moving;
    }
}

void HammerGameController::OnStartSignal() {
    engine::SetActive(MushroomSpawner, true);
}

bool HammerGameController::ScoreMushroom(int seat, int points) {
    if (!AddScore(seat, points)) {
        return false;
    }
    // Checked after the points are added, so 145 plus a plain mushroom's 5 reaches 150 at once.
    if (PlayerNumers == 1 && engine::Settings::GetInt("Achive8") == 0 &&
        Score(0) >= kHammer.achievementPoints) {
        shell::AchievUnlock::Unlock(kAchievement);
    }
    return true;
}

}  // namespace minigames
