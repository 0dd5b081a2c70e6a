#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "minigames/vehicle/tanks/TankRound.h"
#include "shell/round/RoundController.h"

namespace minigames {

class TankHitController;

// Tank capture the flag: Red with Yellow against Blue with Green, each side with a flag and a
// base. A tank that touches the enemy flag carries it; bringing it to its own base wins the
// round at once. A destroyed tank drops the flag (it is back at its base) and returns at its
// respawn point 7 s later. Shells spare team-mates. Round points are written only in the
// versus tournament: the winning side's first colour 3, the other's 0.
class FlagGameController : public shell::RoundController, public TankRound {
public:
    std::array<engine::ObjectRef, 2> Flag;  // team 1's, team 2's, at their bases
    std::array<engine::Ref<TankHitController>, shell::kSeats> HitControllers;
    int RedScore = 0;   // captures of Red with Yellow
    int BlueScore = 0;  // captures of Blue with Green

    FlagGameController();

    void ActiveRedFlag();
    void ActiveBlueFlag();
    void TankDestroyed(TankPlayer& tank) override;
    void FlagCaptured(int team) override;
    std::optional<TankReturn> Returning(int seat) const override;
    void GameOver();

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void SetBotFlag(engine::GameObject& figure, bool bot) override;
};

}  // namespace minigames
