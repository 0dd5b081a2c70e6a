/*
 * Runs the light-ball round on top of the shared score round. Once started, each update lets Sides
 * launch a ball when one is due, flashes the lamp of the spawn point it chose, and checks whether
 * the round is over. Balls report back through BallResume, AddPoint and RemovePoint, and the
 * scores they change are what the end check reads.
 */
#include "minigames/vehicle/bumper/BumperLightGameController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "minigames/vehicle/bumper/BallPlayerscript.h"
#include "minigames/vehicle/bumper/BumperTuning.h"
#include "shell/pools/ObjectPoller.h"

namespace minigames {

BumperLightGameController::BumperLightGameController() {
    options.botsAreSeparateFigures = false;
    options.timeLimit = false;
    options.switchOffControlsAtEnd = false;
}

void BumperLightGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* car = figure.GetComponent<BallPlayerscript>()) {
        car->IsMove = moving;
    }
}

void BumperLightGameController::SetBotFlag(engine::GameObject& figure, bool bot) {
    if (auto* car = figure.GetComponent<BallPlayerscript>()) {
        car->IsAIPlayer = bot;
    }
}

void BumperLightGameController::OnSeatsChosen(const shell::SeatPlan& plan) {
    objectPooler = shell::ObjectPoller::Instance;
    Sides.CloseUnplayed(plan);
    // The timer starts at 1.5 of the 2.3 seconds between balls, so the first launch comes 0.8
    // seconds into play.
    Sides.timer = kBumper.firstBallTimer;
}

void BumperLightGameController::AddPoint(int seat) {
    // A seat on 4 points still gets its fifth; on 5 the call does nothing, so this method cannot
    // push a score past winPoints.
    if (Score(seat) <= kBumper.winPoints - 1) {
        AddScore(seat, 1);
    }
}

void BumperLightGameController::RemovePoint(int seat) {
    if (Score(seat) > 0) {
        AddScore(seat, -1);
    }
}

void BumperLightGameController::OnRoundUpdate() {
    if (!IsStart) {
        return;
    }
    if (objectPooler.IsValid() && Sides.LaunchIfDue(*objectPooler, engine::Time::DeltaTime())) {
        // The flash steps act on Sides.RandomPosition, which the launch has just changed. A step
        // left over from the last ball would switch the new lamp out of turn.
        CancelInvoke(&BumperLightGameController::LightOff);
        CancelInvoke(&BumperLightGameController::LightOn2);
        CancelInvoke(&BumperLightGameController::LightOff2);
        SetLight(true);
        Invoke(&BumperLightGameController::LightOff, kBumper.lightFlash);
    }
    PlayedTime += engine::Time::DeltaTime();
    const std::array<int, shell::kSeats> values = {RedValue, BlueValue, GreenValue, YellowValue};
    const bool fifth =
        std::any_of(values.begin(), values.end(), [](int v) { return v >= kBumper.winPoints; });
    // Cars nobody drives hardly ever score, so a round of idle people would never end: after a long
    // round it ends on the points as they stand.
    if (!IsGameOver && (fifth || PlayedTime >= kBumper.lightLongestRound)) {
        GameOver();
    }
}

void BumperLightGameController::SetLight(bool on) {
    // RandomPosition is -1 until the first launch and the lamp list may be empty, so the index is
    // checked here.
    if (Sides.RandomPosition >= 0 && Sides.RandomPosition < static_cast<int>(Sides.IronLight.size())) {
        engine::SetActive(Sides.IronLight[static_cast<size_t>(Sides.RandomPosition)], on);
    }
}

// Each step books the next: on at launch, off at 0.25 seconds, on at 0.5 and off for good at 0.75.
void BumperLightGameController::LightOff() {
    SetLight(false);
    Invoke(&BumperLightGameController::LightOn2, kBumper.lightFlash);
}

void BumperLightGameController::LightOn2() {
    SetLight(true);
    Invoke(&BumperLightGameController::LightOff2, kBumper.lightFlash);
}

void BumperLightGameController::LightOff2() {
    SetLight(false);
}

}  // namespace minigames
