#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "minigames/arena/magnet/MagnetTuning.h"
#include "shell/round/TimedScoreRound.h"

namespace shell {
class ObjectPoller;
}

namespace minigames {

// Magnet: a timed score round of 50 s. Each seat walks a figure with a magnet; a person's magnet
// switches on after half a second of walking and letting go of the stick drops what it holds, a
// bot's is always on. Balls, gold balls and bombs lie about the field (18 at the start, a wave of
// 5-9 more whenever 9 or fewer are left); an item that reaches a seat's goal, carried or pushed,
// scores for that seat: +35 a ball, +50 a gold ball, -100 a bomb, which also explodes and shakes
// the camera. Scores can go below zero. The goals of seats nobody plays are shut by doors. Bots
// carry balls to their own goal and bombs to another's. The numbers are in MagnetTuning.h.
class MagnetGameController : public shell::TimedScoreRound {
public:
    // Scene data.
    std::vector<glm::vec3> SpawnPos;  // entry 0 only for waves; the opening uses 1..BallsCount
    std::array<engine::ObjectRef, shell::kSeats> CloseDoors;    // the door of a seat's goal, if any
    std::array<engine::ObjectRef, shell::kSeats> PlayerLights;  // the light by each seat's goal

    // State.
    int BallsCount = kMagnet.openingItems;  // items on the field
    int SpawnPosition = 0;
    bool Spawner = false;
    float SpawnTimer = 0.0f;
    float NeedTimer = 0.0f;
    int SpawnCount = 0;
    engine::Ref<shell::ObjectPoller> objectPooler;

    MagnetGameController() { time = kMagnet.roundLength; }

    // The scene's spawn points are enough for the opening; a scene that gives too few is a
    // programmer's error, reported when the scene is built.
    void CheckSceneData() const;

    void FirstSpawn();
    // An item of a kind drawn from `roll` (1-100), with its flash, at `position`; true when it
    // is a new item on the field (the pool may hand back one that was still lying about).
    bool SpawnItem(int roll, const glm::vec3& position);
    static const char* KindOf(int roll);

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void OnSeatsChosen(const shell::SeatPlan& plan) override;
    void OnStartGame() override;
    void OnGameOver() override;
    void OnRoundUpdate() override;

private:
    void SpawnWave();
};

}  // namespace minigames
