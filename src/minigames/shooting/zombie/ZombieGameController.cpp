/*
 * Opens the holes of a round and passes starting and stopping on to the figures and zombies.
 * OnStartGame launches a coroutine that opens the hole at position 0, then hands over to a
 * repeating one that picks positions at random. Both test IsStart and IsGameOver at the moment of
 * opening, so an ended round gets no more holes even while a coroutine is still running.
 */
#include "minigames/shooting/zombie/ZombieGameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "minigames/shooting/zombie/ZombiePlayer.h"
#include "minigames/shooting/zombie/ZombieScript1.h"

namespace minigames {

void ZombieGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* player = figure.GetComponent<ZombiePlayer>()) {
        if (moving) {
            player->ActivatePlayers();
        } else {
            player->DeactivatePlayers();
        }
    }
}

void ZombieGameController::OnStartGame() {
    StartCoroutine(SpawnFirstZombie());
}

void ZombieGameController::OnGameOver() {
    // The zombies freeze where they stand.
    for (const engine::ObjectRef& zombie : Zombies) {
        // Clearing IsMove does not hold a zombie that is still waking, so ZombieScript1::Wake
        // checks IsGameOver itself before it sets the flag.
        if (auto* script = zombie.IsValid() ? zombie->GetComponent<ZombieScript1>() : nullptr) {
            script->IsMove = false;
        }
    }
}

void ZombieGameController::OpenHole(int position) {
    // An empty template, a position outside the list or a spot that is no longer valid opens
    // nothing. The range test has to come before the indexing.
    if (!GroundHole || position < 0 || position >= static_cast<int>(SpawnPosition.size()) ||
        !SpawnPosition[static_cast<size_t>(position)].IsValid()) {
        return;
    }
    engine::Instantiate(GroundHole, SpawnPosition[static_cast<size_t>(position)]->GetTransform().Position(),
                        GetTransform().Rotation());
}

void ZombieGameController::SpawnAllZombie() {
    if (IsStart && !IsGameOver && !SpawnPosition.empty()) {
        // The upper bound is exclusive: seven positions give 0 to 6, so position 0 can come up
        // again after the first hole.
        OpenHole(engine::Random::Range(0, static_cast<int>(SpawnPosition.size())));
    }
}

engine::Routine ZombieGameController::InvokeMethod(std::function<void()> action, float interval,
                                                   int invokeCount) {
    for (int i = 0; i < invokeCount; ++i) {
        // The wait stands before each call but the first, so three calls span two intervals.
        if (i > 0) {
            co_await engine::WaitForSeconds(interval);
        }
        action();
    }
}

engine::Routine ZombieGameController::SpawnFirstZombie() {
    co_await engine::WaitForSeconds(kZombie.firstHoleAfter);
    if (IsStart && !IsGameOver) {
        OpenHole(0);
    }
    // This wait counts from the first hole, not from the start of the round, and InvokeMethod
    // opens its first hole as soon as it is over.
    co_await engine::WaitForSeconds(kZombie.secondHoleAfter);
    StartCoroutine(InvokeMethod([this] { SpawnAllZombie(); }, kZombie.holeEvery, kZombie.laterHoles));
}

}  // namespace minigames
