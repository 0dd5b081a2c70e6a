/*
 * Runs the last-standing round's two clocks and the bookkeeping for a destroyed tank.
 * OnRoundUpdate adds the frame time to both: BonusTimer runs up to RandomTimer and launches a
 * plane, while QuietTimer is read by BotsHunt and set back by TankDestroyed.
 */
#include "minigames/vehicle/tanks/TankGameController.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "minigames/vehicle/tanks/TankPlayer.h"
#include "minigames/vehicle/tanks/TankTuning.h"
#include "shell/achievements/AchievUnlock.h"

namespace minigames {

TankGameController::TankGameController() {
    options.botsAreSeparateFigures = false;
    options.switchOffControlsAtEnd = false;
}

void TankGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* tank = figure.GetComponent<TankPlayer>()) {
        tank->IsMove = moving;
    }
}

void TankGameController::SetBotFlag(engine::GameObject& figure, bool bot) {
    if (auto* tank = figure.GetComponent<TankPlayer>()) {
        tank->IsAiPlayer = bot;
    }
}

bool TankGameController::BotsHunt() const {
    return QuietTimer >= kTanks.botHuntAfter;
}

void TankGameController::OnRoundUpdate() {
    QuietTimer += engine::Time::DeltaTime();
    // While RandomTimer still has its initial 0, the first update already gets past the check
    // below and launches a plane.
    BonusTimer += engine::Time::DeltaTime();
    if (BonusTimer < RandomTimer) {
        return;
    }
    // The draw less 1 is the index into the two start points: 1 gives entry 0, 2 gives entry 1.
    const TankMapPoint& start = PlaneStartPos[static_cast<size_t>(engine::Random::Range(1, 3) - 1)];
    if (PlanePrefab) {
        engine::Instantiate(PlanePrefab, glm::vec3(start.at, 0.0f),
                            glm::angleAxis(glm::radians(start.angle), glm::vec3(0, 0, 1)));
        ++PlanesLaunched;
    }
    // A new wait is drawn even without a PlanePrefab, so the launch is not tried again every
    // frame.
    RandomTimer = engine::Random::Range(kTanks.planeEveryFrom, kTanks.planeEveryTo);
    BonusTimer = 0.0f;
}

void TankGameController::TankAchieveUpdate() {
    ++TankAchieveCount;
    if (TankAchieveCount >= kTanks.achievementKills && PlayerNumers == 1) {
        shell::AchievUnlock::Unlock(21);
    }
}

void TankGameController::TankDestroyed(TankPlayer& tank) {
    if (engine::Settings::GetInt(shell::AchievUnlock::Key(21)) == 0 && tank.OtherName == "PlayerRed") {
        TankAchieveUpdate();
    }
    QuietTimer = 0.0f;
    // The name is handed over before the tank's object is given up for destruction.
    AddName(tank.Name());
    engine::Destroy(&tank.GetGameObject());
}

}  // namespace minigames
