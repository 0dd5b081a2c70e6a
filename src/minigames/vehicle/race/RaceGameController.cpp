/*
 * Runs the race from the first second to the result. Update keeps the clock and notices when no
 * car is left to wait for; finishers are recorded by AddName and eliminations carried out by
 * RemovePlayer. IGameOver then decides whether the race is really over, and EndRace closes it
 * once. AddName does not ask for the end itself, so a finish must be recorded before IGameOver is
 * called.
 */
#include "minigames/vehicle/race/RaceGameController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "minigames/vehicle/race/RaceCar.h"
#include "minigames/vehicle/race/RacePoints.h"
#include "shell/camera/CameraShake.h"
#include "shell/round/RunReport.h"

namespace minigames {

RaceGameController::RaceGameController() {
    options.setSourceVolume = false;
}

RaceCar* RaceGameController::CarOf(const engine::ObjectRef& figure) const {
    return figure.IsValid() ? figure->GetComponent<RaceCar>() : nullptr;
}

void RaceGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* car = figure.GetComponent<RaceCar>()) {
        car->IsSMove = moving;
    }
}

void RaceGameController::OnRoundSetUp() {
    // A value other than 1 counts as the lap race, so a setting of 2 gives 0.
    GameMod = engine::Settings::GetInt("GameMode") == 1 ? 1 : 0;
    // Kept from the start because eliminated cars leave ActivePlayers, while the points depend on
    // how many cars began.
    startingSeats_ = SeatsInPlay();
}

void RaceGameController::Update() {
    if (!IsStart || IsGameOver) {
        return;
    }
    RaceTime += engine::Time::DeltaTime();
    // The text is set when the whole second changes, not on each frame. Starting from -1 makes the
    // very first frame write "0".
    if (const int second = static_cast<int>(RaceTime); second != lastClockSecond_ && ClockText.IsValid()) {
        lastClockSecond_ = second;
        ClockText->SetText(std::to_string(second));
    }
    if (EveryCarSettled()) {
        IGameOver();
    }
}

bool RaceGameController::EveryCarSettled() const {
    // Without a car in the list the answer must be no, or an empty race would end at once.
    bool anyCar = false;
    for (const engine::ObjectRef& figure : ActivePlayers) {
        if (const RaceCar* car = CarOf(figure)) {
            anyCar = true;
            if (!car->Finished && !car->LeftStanding()) {
                return false;
            }
        }
    }
    return anyCar;
}

void RaceGameController::AddName(const std::string& name) {
    Names.push_back(name);
}

void RaceGameController::RemovePlayer() {
    // With four cars this passes when RemoveIndex is 3. ListNames must by then hold the cars that
    // crossed the line, as those missing from it are removed.
    if (IsGameOver || static_cast<int>(ActivePlayers.size()) != RemoveIndex + 1) {
        return;
    }
    for (auto it = ActivePlayers.begin(); it != ActivePlayers.end();) {
        engine::GameObject* car = it->Get();
        if (car == nullptr || std::find(ListNames.begin(), ListNames.end(), car->Name()) != ListNames.end()) {
            ++it;
            continue;
        }
        if (auto* shake = GetComponent<shell::CameraShake>()) {
            shake->shakeDuration = 0.25f;
        }
        if (ExplosionPrefab) {
            engine::Instantiate(ExplosionPrefab, car->GetTransform().Position(),
                                car->GetTransform().Rotation());
        }
        // The seat is read from the name before the car is destroyed. The order of these entries
        // later decides the places.
        Eliminated.push_back(shell::SeatOfFigureName(car->Name()));
        engine::Destroy(car);
        it = ActivePlayers.erase(it);
    }
    ListNames.clear();
    RemoveIndex = 0;
    if (ActivePlayers.size() == 1 && ActivePlayers.front().IsValid()) {
        // Set before the call, because IGameOver accepts a survivor only when PlayerName is
        // filled.
        PlayerName = ActivePlayers.front()->Name();
        IGameOver();
    }
}

void RaceGameController::IGameOver() {
    if (IsGameOver) {
        return;
    }
    IsCups = engine::Settings::GetInt("IsCups");
    if (GameMod == 1) {
        if (ActivePlayers.size() == 1 && !PlayerName.empty()) {
            int cars = 0;
            for (bool playing : startingSeats_) {
                cars += playing ? 1 : 0;
            }
            EndRace(
                shell::SurvivorRoundPoints(shell::SeatOfFigureName(PlayerName), Eliminated, cars, IsCups));
        } else if (EveryCarSettled()) {
            // Several cars are left but nobody drives them, so there is no survivor to reward.
            shell::RoundResult draw;
            draw.tie = true;
            draw.points.fill(0);
            EndRace(draw);
        }
        return;
    }
    if (IsCups == 0 && !Names.empty()) {
        EndRace(RaceFinishPoints({Names.front()}, startingSeats_, 0));
        return;
    }
    // Otherwise the race goes on until every car is home (or left standing).
    if (EveryCarSettled()) {
        EndRace(RaceFinishPoints(Names, startingSeats_, IsCups));
    }
}

void RaceGameController::EndRace(const shell::RoundResult& result) {
    // Set first, so that later calls to IGameOver and RemovePlayer return at once and the result
    // is applied a single time.
    IsGameOver = true;
    IsStart = false;
    SwitchOffControls();
    engine::SetActive(GameOverPanel, true);
    StopMusic();
    SetAllMoving(ActivePlayers, false);
    ApplyResult(result, "race");
    nlohmann::ordered_json laps = nlohmann::ordered_json::array();
    for (int count : ColorCount) {
        laps.push_back(count);
    }
    shell::RunReport::AddToOutcome("scores", laps);
    nlohmann::ordered_json order = nlohmann::ordered_json::array();
    for (const std::string& name : Names) {
        order.push_back(name);
    }
    shell::RunReport::AddToOutcome("finish", order);
    EndSequence();
}

}  // namespace minigames
