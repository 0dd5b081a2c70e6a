/*
 * Keeps the lives of the four seats and turns a lost last life into an elimination. Goals just
 * lower a seat's count; the round's update launches balls that are due and then removes at most
 * one seat with no lives left. Choosing the seats comes first, as it closes unplayed sides, sets
 * the launch timer and fetches the pool that launches need.
 */
#include "minigames/vehicle/bumper/BumperCarGameController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "minigames/vehicle/bumper/BallPlayerscript.h"
#include "minigames/vehicle/bumper/BumperTuning.h"
#include "shell/camera/CameraShake.h"
#include "shell/pools/ObjectPoller.h"

namespace minigames {

BumperCarGameController::BumperCarGameController()
    : RedCount(kBumper.lives),
      BlueCount(kBumper.lives),
      GreenCount(kBumper.lives),
      YellowCount(kBumper.lives) {
    options.botsAreSeparateFigures = false;
    options.setSourceVolume = true;
    // The cars' buttons stay on: a person's car may still slide while the last balls roll.
    options.switchOffControlsAtEnd = false;
}

// Returns a reference, so callers change the count itself. A seat out of range is clamped to the
// nearest one: -1 reaches Red and 7 reaches Yellow.
int& BumperCarGameController::Lives(int seat) {
    int* lives[shell::kSeats] = {&RedCount, &BlueCount, &GreenCount, &YellowCount};
    return *lives[std::clamp(seat, 0, shell::kSeats - 1)];
}

int BumperCarGameController::Lives(int seat) const {
    const int lives[shell::kSeats] = {RedCount, BlueCount, GreenCount, YellowCount};
    return lives[std::clamp(seat, 0, shell::kSeats - 1)];
}

bool& BumperCarGameController::Eliminated(int seat) {
    bool* flags[shell::kSeats] = {&IsRed, &IsBlue, &IsGreen, &IsYellow};
    return *flags[std::clamp(seat, 0, shell::kSeats - 1)];
}

void BumperCarGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* car = figure.GetComponent<BallPlayerscript>()) {
        car->IsMove = moving;
    }
}

// A bot uses the same car as a person; this flag alone decides which way of driving its script
// takes.
void BumperCarGameController::SetBotFlag(engine::GameObject& figure, bool bot) {
    if (auto* car = figure.GetComponent<BallPlayerscript>()) {
        car->IsAIPlayer = bot;
    }
}

void BumperCarGameController::OnSeatsChosen(const shell::SeatPlan& plan) {
    Sides.CloseUnplayed(plan);
    Sides.timer = kBumper.firstBallTimer;
    objectPooler = shell::ObjectPoller::Instance;
    ShowLives();
}

void BumperCarGameController::ShowLives() {
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        if (CountText[static_cast<size_t>(seat)].IsValid()) {
            CountText[static_cast<size_t>(seat)]->SetText(std::to_string(Lives(seat)));
        }
    }
}

void BumperCarGameController::GoalOn(int seat) {
    // Checked here because Lives would clamp a wrong seat and take the life from Red or Yellow.
    if (seat < 0 || seat >= shell::kSeats) {
        return;
    }
    // Comes before the check for the end, so the ball leaves the count of balls in play even when
    // it costs no life.
    Sides.BallGone();
    // After the end a ball still rolling could blow up the winner: the lives stand.
    if (IsGameOver) {
        return;
    }
    Lives(seat) = std::max(0, Lives(seat) - 1);
    ShowLives();
}

void BumperCarGameController::OnRoundUpdate() {
    if (!IsGameOver && objectPooler.IsValid()) {
        Sides.LaunchIfDue(*objectPooler, engine::Time::DeltaTime());
    }
    EliminateNext();
}

// Stops after the first seat it handles. If Red and Blue both reach 0 in one frame, Red goes now
// and Blue at the next update, so their names are added in seat order.
void BumperCarGameController::EliminateNext() {
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        if (Lives(seat) > 0 || Eliminated(seat)) {
            continue;
        }
        const engine::ObjectRef& car = Player[static_cast<size_t>(seat)];
        // A car counts as playing only if it is among the round's Players. Otherwise there is no
        // explosion or name to add, but the side is still closed and marked.
        const bool playing =
            car.IsValid() && std::any_of(Players.begin(), Players.end(), [&](const auto& figure) {
                return figure.IsValid() && figure.Get() == car.Get();
            });
        if (playing) {
            // Place and name are read before the car is destroyed further down.
            const glm::vec3 at = car->GetTransform().Position();
            AddName(car->Name());
            if (objectPooler.IsValid()) {
                // glm takes w first, so this quaternion means no rotation.
                objectPooler->SpawnFromPool("Explosion", at, glm::quat(1, 0, 0, 0));
            }
            engine::Destroy(car.Get());
            if (CameraShake.IsValid()) {
                CameraShake->shakeDuration = kBumper.eliminationShake;
            }
        }
        Sides.Close(seat);
        // Without this mark the seat, still at 0 lives, would be picked again at every update and
        // block those after it.
        Eliminated(seat) = true;
        return;
    }
}

}  // namespace minigames
