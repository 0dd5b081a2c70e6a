#pragma once

#include <array>

#include "engine/core/Objects.h"
#include "minigames/vehicle/tanks/TankMap.h"
#include "minigames/vehicle/tanks/TankRound.h"
#include "shell/round/LastSurvivorRound.h"

namespace minigames {

// Tank battle, last standing: up to four one-button tanks (TankPlayer) in an arena; a tank hit
// by a shell is out, and the last one left wins. From the start a bonus plane crosses the arena
// every 13 to 18 s and drops a bonus box over each drop zone it flies through. With only bots
// left the ending card finishes the round. A round that goes 20 s without a tank destroyed sets
// the bots hunting the nearest tank down, so it never drags on. A person playing alone whose shells destroy
// three tanks in one round earns achievement 21. The numbers are in TankTuning.h.
class TankGameController : public shell::LastSurvivorRound, public TankRound {
public:
    engine::Template PlanePrefab;
    std::array<TankMapPoint, 2> PlaneStartPos{};
    float BonusTimer = 0.0f;
    float RandomTimer = 0.0f;
    int TankAchieveCount = 0;
    int PlanesLaunched = 0;
    float QuietTimer = 0.0f;  // seconds since a tank was last destroyed

    TankGameController();

    void TankAchieveUpdate();
    void TankDestroyed(TankPlayer& tank) override;
    bool BotsHunt() const override;

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void SetBotFlag(engine::GameObject& figure, bool bot) override;
    void OnRoundUpdate() override;
};

}  // namespace minigames
