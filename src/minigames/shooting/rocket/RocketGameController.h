#pragma once

#include "engine/core/Ref.h"
#include "shell/round/LastSurvivorRound.h"

namespace minigames {

// Rockets: each player walks with the stick, picks up a rocket (one at a time), aims by pushing
// the stick diagonally and fires by letting go. Rockets bounce off the walls and live 2.5 s; a
// hit costs 20 of 100 health, a TNT or nitro blast 35, a health pack gives 5. A hit figure drops
// its rocket and is knocked out for a moment; at 0 it is out. Crates break under rockets, and on
// the second arena mummies wake when hit and spin along their path hurting everyone they touch.
// The last player standing wins. The first round explains itself and waits for its button.
class RocketGameController : public shell::LastSurvivorRound {
public:
    engine::ObjectRef AmmoSpawner;
    engine::ObjectRef BoxSpawner;
    int RocketAchieveWinCount = 0;

    RocketGameController();

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void OnSeatsChosen(const shell::SeatPlan& plan) override;
    void OnStartGame() override;
    void OnGameOver() override;
};

}  // namespace minigames
