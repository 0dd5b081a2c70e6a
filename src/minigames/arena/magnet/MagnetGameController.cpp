/*
 * Decides when items appear and how many count as lying on the field. OnSeatsChosen fetches the
 * pool and draws the first waiting time, OnStartGame lays out the opening items, and OnRoundUpdate
 * then adds waves. BallsCount links this to the goals: it starts at the opening number, MagnetGoal
 * lowers it per delivery, and waves raise it.
 */
#include "minigames/arena/magnet/MagnetGameController.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/platform/Assert.h"
#include "minigames/arena/magnet/MagnetBall.h"
#include "minigames/arena/magnet/MagnetPlayer.h"
#include "shell/pools/ObjectPoller.h"

namespace minigames {

void MagnetGameController::CheckSceneData() const {
    // The opening skips entry 0, so 18 items need 19 points.
    ENGINE_ASSERT(static_cast<int>(SpawnPos.size()) >= BallsCount + 1,
                  "MagnetGame: SpawnPos holds " + std::to_string(SpawnPos.size()) +
                      " points, the opening needs " + std::to_string(BallsCount + 1));
}

void MagnetGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* player = figure.GetComponent<MagnetPlayer>()) {
        if (moving) {
            player->ActivatePlayer();
        } else {
            player->DeactivatePlayer();
        }
    }
}

void MagnetGameController::OnSeatsChosen(const shell::SeatPlan& plan) {
    // A seat in play has its goal open and its light on.
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        if (plan.display[seat]) {
            engine::SetActive(CloseDoors[seat], false);
            engine::SetActive(PlayerLights[seat], true);
        }
    }
    objectPooler = shell::ObjectPoller::Instance;
    // The + 1 lets the highest wait be drawn too, since Range leaves out its upper bound.
    NeedTimer = static_cast<float>(engine::Random::Range(kMagnet.waveWaitLow, kMagnet.waveWaitHigh + 1));
}

void MagnetGameController::OnStartGame() {
    FirstSpawn();
}

void MagnetGameController::OnGameOver() {
    Spawner = false;
}

const char* MagnetGameController::KindOf(int roll) {
    // Bombs are tested first, so a roll past both thresholds is a bomb.
    if (roll >= kMagnet.bombFrom) {
        return "MagnetBomb";
    }
    return roll >= kMagnet.goldFrom ? "MagnetBall2" : "MagnetBall1";
}

bool MagnetGameController::SpawnItem(int roll, const glm::vec3& position) {
    if (!objectPooler.IsValid()) {
        return false;
    }
    const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
    objectPooler->SpawnFromPool("MagnetLight", position, upright);
    engine::GameObject* item = objectPooler->SpawnFromPool(KindOf(roll), position, upright);
    auto* ball = item != nullptr ? item->GetComponent<MagnetBall>() : nullptr;
    // An item taken over while still lying about is already in BallsCount, so it must not be
    // reported as new.
    return ball != nullptr && !ball->TookOverLiveItem();
}

void MagnetGameController::FirstSpawn() {
    SpawnPosition = 0;
    for (int i = 0; i < BallsCount; ++i) {
        const int roll = engine::Random::Range(1, 101);
        // Raised before use, so the first item lands on entry 1. The result of SpawnItem is not
        // needed, as BallsCount includes the opening from the start.
        ++SpawnPosition;
        SpawnItem(roll, SpawnPos[static_cast<size_t>(SpawnPosition)]);
    }
    Spawner = true;
}

void MagnetGameController::OnRoundUpdate() {
    // While enough items are left the timer stands still, but it keeps the time already gathered.
    if (!Spawner || BallsCount > kMagnet.waveBelow) {
        return;
    }
    SpawnTimer += engine::Time::DeltaTime();
    if (SpawnTimer >= NeedTimer) {
        NeedTimer = static_cast<float>(engine::Random::Range(kMagnet.waveWaitLow, kMagnet.waveWaitHigh + 1));
        SpawnTimer = 0.0f;
        SpawnWave();
    }
}

void MagnetGameController::SpawnWave() {
    SpawnCount = engine::Random::Range(kMagnet.waveSizeLow, kMagnet.waveSizeHigh + 1);
    for (int i = 0; i < SpawnCount; ++i) {
        const int roll = engine::Random::Range(1, 101);
        const int point = engine::Random::Range(0, static_cast<int>(SpawnPos.size()));
        // The draw is -1 or 0, so an item appears on its point or one unit left and down: (3, 2)
        // may become (2, 1).
        const float e = static_cast<float>(engine::Random::Range(-1, 1));
        if (SpawnItem(roll, SpawnPos[static_cast<size_t>(point)] + glm::vec3(e, e, 0.0f))) {
            ++BallsCount;
        }
    }
}

}  // namespace minigames
