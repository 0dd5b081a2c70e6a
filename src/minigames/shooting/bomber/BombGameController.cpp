/*
 * Runs the round's hazard waves: the start signal fixes the order of the groups, the game start
 * launches a coroutine that makes one group per turn, and game over destroys the one still
 * standing. HazartCount and spawnWait carry the progress from group to group, so NextTemplate and
 * SpawnGroup depend on what earlier calls left in them.
 */
#include "minigames/shooting/bomber/BombGameController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "minigames/shooting/bomber/BombPlayer.h"
#include "minigames/shooting/bomber/HazardGroupScript.h"

namespace minigames {

void BombGameController::ShuffleGroups() {
    someList = Hazards;
    const int count = static_cast<int>(someList.size());
    for (int i = 0; i < count; ++i) {
        // Drawing from i upwards leaves the places already filled alone; i itself may be drawn, so
        // an entry can stay put.
        std::swap(someList[static_cast<size_t>(i)],
                  someList[static_cast<size_t>(engine::Random::Range(i, count))]);
    }
}

void BombGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* player = figure.GetComponent<BombPlayer>()) {
        player->IsSMove = moving;
    }
}

void BombGameController::OnStartSignal() {
    ShuffleGroups();
}

void BombGameController::OnStartGame() {
    StartCoroutine(SpawnWaves());
}

void BombGameController::OnGameOver() {
    // The group on the floor goes at once, so nothing explodes over the winner.
    if (Prefab.IsValid()) {
        engine::Destroy(Prefab.Get());
    }
}

const engine::Template& BombGameController::NextTemplate() {
    if (HazartCount == 0 || someList.empty()) {
        return hazard0;
    }
    // With 9 groups, counts 1 to 9 give indexes 0 to 8; 10 goes back to 1, so hazard0 is not
    // repeated.
    if (HazartCount > static_cast<int>(someList.size())) {
        HazartCount = 1;
    }
    return someList[static_cast<size_t>(HazartCount - 1)];
}

void BombGameController::SpawnGroup() {
    const engine::Template& group = NextTemplate();
    if (!group) {
        return;
    }
    const glm::vec3 at = SpawnPosition.IsValid() ? SpawnPosition->GetTransform().Position() : glm::vec3(0.0f);
    engine::GameObject* made = engine::Instantiate(group, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Prefab = made;
    if (auto* script = made->GetComponent<HazardGroupScript>()) {
        script->MyLifeTime = spawnWait - kBomber.spawnStep;
        script->StartPlay();
    }
    ++HazartCount;
    spawnWait -= kBomber.spawnStep;
}

engine::Routine BombGameController::SpawnWaves() {
    co_await engine::WaitForSeconds(startWait);
    while (true) {
        if (IsStart && !IsGameOver) {
            SpawnGroup();
        }
        // SpawnGroup has already shortened spawnWait, so this waits the new group's own life time
        // plus removeAfter.
        co_await engine::WaitForSeconds(spawnWait + kBomber.removeAfter);
        co_await engine::WaitForSeconds(waveWait);
    }
}

}  // namespace minigames
