/*
 * Keeps the state of the arena's sides and the ball schedule for both rounds. Closing a side swaps
 * its goal line for its wall. LaunchIfDue counts a ball in and BallGone counts it out, so a launch
 * needs both the elapsed time and a free place.
 */
#include "minigames/vehicle/bumper/BumperSides.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "minigames/vehicle/bumper/BumperTuning.h"
#include "shell/pools/ObjectPoller.h"

namespace minigames {

namespace {

// Where each seat's goal line and wall sit in their lists.
constexpr std::array<size_t, shell::kSeats> kLineOf = {0, 1, 3, 2};
constexpr std::array<size_t, shell::kSeats> kWallOf = {0, 1, 2, 3};

}  // namespace

void BumperSides::CloseUnplayed(const shell::SeatPlan& plan) {
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        if (!plan.InPlay(seat)) {
            Close(seat);
        }
    }
}

void BumperSides::Close(int seat) {
    if (seat < 0 || seat >= shell::kSeats) {
        return;
    }
    engine::SetActive(PlayerLines[kLineOf[static_cast<size_t>(seat)]], false);
    engine::SetActive(WallLines[kWallOf[static_cast<size_t>(seat)]], true);
}

bool BumperSides::LaunchIfDue(shell::ObjectPoller& pools, float step) {
    // The timer runs on while four balls are counted, so after a long wait the next ball comes on
    // the first call after a goal frees a place.
    timer += step;
    if (timer < kBumper.ballEvery || BallCount > kBumper.ballsInPlay - 1 || BallTransform.empty()) {
        return false;
    }
    RandomPosition = engine::Random::Range(0, static_cast<int>(BallTransform.size()));
    const engine::ObjectRef& point = BallTransform[static_cast<size_t>(RandomPosition)];
    if (point.IsValid()) {
        pools.SpawnFromPool("Ball", point->GetTransform().Position(), point->GetTransform().Rotation());
    }
    timer = 0.0f;
    ++BallCount;
    return true;
}

void BumperSides::BallGone() {
    if (BallCount > 0) {
        --BallCount;
    }
}

}  // namespace minigames
