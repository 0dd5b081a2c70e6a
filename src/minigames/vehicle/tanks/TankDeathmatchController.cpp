/*
 * Configures the timed round in the constructor and answers each tank's destruction: the killer's
 * seat scores, the lone player's achievement is checked, and the lost tank is handed to its seat's
 * respawn point. SetMoving and SetBotFlag pass the round's orders on to the tank's own flags.
 */
#include "minigames/vehicle/tanks/TankDeathmatchController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "minigames/vehicle/tanks/TankHitController.h"
#include "minigames/vehicle/tanks/TankPlayer.h"
#include "minigames/vehicle/tanks/TankTuning.h"
#include "shell/achievements/AchievUnlock.h"

namespace minigames {

TankDeathmatchController::TankDeathmatchController() {
    time = kTanks.deathmatchLength;
    options.botsAreSeparateFigures = false;
    options.setSourceVolume = false;
    options.switchOffControlsAtEnd = false;
    options.writeRoundPoints = false;
    options.alwaysQuickGamePanel = true;
}

void TankDeathmatchController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* tank = figure.GetComponent<TankPlayer>()) {
        tank->IsMove = moving;
    }
}

void TankDeathmatchController::SetBotFlag(engine::GameObject& figure, bool bot) {
    if (auto* tank = figure.GetComponent<TankPlayer>()) {
        tank->IsAiPlayer = bot;
    }
}

void TankDeathmatchController::TankDestroyed(TankPlayer& tank) {
    // The shell carries its shooter's name; a turret's or any other name credits nobody.
    if (const int killer = shell::SeatOfFigureName(tank.OtherName); killer >= 0) {
        AddScore(killer, 1);
    }
    // Checked after the score is added, so the kill that reaches the threshold already counts. The
    // stored setting keeps a later kill from unlocking it again.
    if (PlayerNumers == 1 && Score(0) >= kTanks.deathmatchAchievementKills &&
        engine::Settings::GetInt(shell::AchievUnlock::Key(30)) == 0) {
        shell::AchievUnlock::Unlock(30);
    }
    // The seat is used as an index unchecked, so it must lie from 0 to kSeats - 1.
    const auto& respawn = HitControllers[static_cast<size_t>(tank.Seat)];
    if (respawn.IsValid()) {
        respawn->RemoveTank();
    }
}

}  // namespace minigames
