#pragma once

#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "minigames/shooting/bomber/BomberTuning.h"
#include "shell/round/LastSurvivorRound.h"

namespace minigames {

// Bomber: a last-survivor round on a tiled floor. Groups of hazard cells come one after the other,
// the first group always the same, then the others in an order shuffled for the round, round and
// round. A group's cells warn, and when its life time is up each cell explodes; touching a blast
// is the end of a figure. Every group lives 0.15 s less than the one before, so the waves speed
// up until nobody can keep out of them. People walk with the stick; bots walk to the nearest tile
// that no hazard covers. The last figure left wins. The numbers are in BomberTuning.h.
class BombGameController : public shell::LastSurvivorRound {
public:
    engine::Template hazard0;
    std::vector<engine::Template> Hazards;
    std::vector<engine::Template> someList;  // Hazards shuffled for this round
    int HazartCount = 0;
    engine::ObjectRef SpawnPosition;
    float startWait = kBomber.startWait;
    float spawnWait = kBomber.spawnWait;
    float waveWait = kBomber.waveWait;
    engine::ObjectRef Prefab;  // the group made last

    // Draws this round's order of the groups after the first (every order equally likely).
    void ShuffleGroups();

    // The template of the next group, as the count stands (and moves it on past the list's end).
    const engine::Template& NextTemplate();
    void SpawnGroup();

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void OnStartSignal() override;
    void OnStartGame() override;
    void OnGameOver() override;

private:
    engine::Routine SpawnWaves();
};

}  // namespace minigames
