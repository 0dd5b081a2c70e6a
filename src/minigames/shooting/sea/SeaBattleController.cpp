#include "minigames/shooting/sea/SeaBattleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "minigames/shooting/sea/SeaBattlePlayer.h"
#include "shell/achievements/AchievUnlock.h"

namespace minigames {

void SeaBattleController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* cannon = figure.GetComponent<SeaBattlePlayer>()) {
        cannon->IsSMove = moving;
    }
}

void SeaBattleController::OnGameOver() {
    if (PlayerNumers != 1 || engine::Settings::GetInt(shell::AchievUnlock::Key(kAchievement)) != 0) {
        return;
    }
    // Red's round may have gone below zero: it takes points off the count as well.
    const int total = engine::Settings::GetInt("SeaAchieveCount") + RedValue;
    if (total >= kSea.achievementPoints) {
        shell::AchievUnlock::Unlock(kAchievement);
    } else {
        engine::Settings::SetInt("SeaAchieveCount", total);
    }
}

}  // namespace minigames
