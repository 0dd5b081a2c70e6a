#include "minigames/vehicle/tanks/FlagGameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "minigames/vehicle/tanks/TankHitController.h"
#include "minigames/vehicle/tanks/TankPlayer.h"
#include "shell/round/RunReport.h"

namespace minigames {

FlagGameController::FlagGameController() {
    options.botsAreSeparateFigures = false;
    options.setSourceVolume = false;
    options.switchOffControlsAtEnd = false;
}

void FlagGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* tank = figure.GetComponent<TankPlayer>()) {
        tank->IsMove = moving;
    }
}

void FlagGameController::SetBotFlag(engine::GameObject& figure, bool bot) {
    if (auto* tank = figure.GetComponent<TankPlayer>()) {
        tank->IsAiPlayer = bot;
    }
}

void FlagGameController::ActiveRedFlag() {
    engine::SetActive(Flag[0], true);
}

void FlagGameController::ActiveBlueFlag() {
    engine::SetActive(Flag[1], true);
}

void FlagGameController::TankDestroyed(TankPlayer& tank) {
    // A carrier's flag goes home. Only the carrier's: a team-mate shot elsewhere leaves it riding
    // (sending it home too would let a side that keeps losing a tank at its respawn point never
    // bring a flag back, and the round, which has no clock, never end).
    if (tank.IsHaveFlag) {
        if (tank.TeamID == 2) {
            ActiveRedFlag();
        } else {
            ActiveBlueFlag();
        }
        tank.IsHaveFlag = false;
        engine::SetActive(tank.MyFlag, false);
    }
    const auto& respawn = HitControllers[static_cast<size_t>(tank.Seat)];
    if (respawn.IsValid()) {
        respawn->RemoveTank();
    }
}

void FlagGameController::FlagCaptured(int team) {
    // The first capture ends the round; one that arrives after it changes nothing.
    if (IsGameOver || !IsStart) {
        return;
    }
    if (team == 1) {
        ++RedScore;
    } else {
        ++BlueScore;
    }
    GameOver();
}

std::optional<TankReturn> FlagGameController::Returning(int seat) const {
    if (seat < 0 || seat >= shell::kSeats) {
        return std::nullopt;
    }
    const auto& respawn = HitControllers[static_cast<size_t>(seat)];
    if (!respawn.IsValid()) {
        return std::nullopt;
    }
    const std::optional<float> in = respawn->ReturnsIn();
    if (!in) {
        return std::nullopt;
    }
    return TankReturn{glm::vec2(respawn->GetTransform().Position()), *in};
}

void FlagGameController::GameOver() {
    if (IsGameOver) {
        return;
    }
    IsCups = engine::Settings::GetInt("IsCups");
    IsGameOver = true;
    engine::SetActive(GameOverPanel, true);
    StopMusic();
    const size_t seats = ActivePlayers.size();
    shell::RoundResult result;
    result.tie = RedScore == BlueScore;
    if (RedScore > BlueScore) {
        result.winners[0] = true;
        if (seats > 3) {
            result.winners[3] = true;
            if (IsCups == 3) {
                result.points[0] = 3;
                result.points[1] = 0;
            }
        }
    } else if (BlueScore > RedScore) {
        result.winners[1] = true;
        if (seats > 2) {
            result.winners[2] = true;
            if (IsCups == 3) {
                result.points[1] = 3;
                result.points[0] = 0;
            }
        }
    }
    ApplyResult(result, "flag");
    // The two sides' captures, as a team round reports its goals.
    shell::RunReport::AddToOutcome("scores", std::array<int, 2>{RedScore, BlueScore});
    SetAllMoving(ActivePlayers, false);
    EndSequence();
}

}  // namespace minigames
