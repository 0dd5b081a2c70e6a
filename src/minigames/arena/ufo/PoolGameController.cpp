/*
 * Passes the round's permission to move on to each UFO and, when the round ends, awards the
 * wall-free solo win.
 */
#include "minigames/arena/ufo/PoolGameController.h"

#include "engine/core/Services.h"
#include "minigames/arena/ufo/PoolPlayer.h"
#include "shell/achievements/AchievUnlock.h"

namespace minigames {

void PoolGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* ufo = figure.GetComponent<PoolPlayer>()) {
        ufo->IsSMove = moving;
    }
}

void PoolGameController::OnGameOver() {
    // The stored value is checked first, so a repeated win does not unlock it again.
    if (PlayerName == "PlayerRed" && !IsTouch && PlayerNumers == 1 &&
        engine::Settings::GetInt(shell::AchievUnlock::Key(kAchievement)) == 0) {
        shell::AchievUnlock::Unlock(kAchievement);
    }
}

}  // namespace minigames
