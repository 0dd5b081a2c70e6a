#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "minigames/vehicle/tanks/TankRound.h"
#include "shell/round/TimedScoreRound.h"

namespace minigames {

class TankHitController;

// Tank deathmatch: the one-button tanks fight for 99 s. A destroyed tank comes back at its
// seat's respawn point 1.5 s later with a 3 s shield, and the seat whose shell did it scores a
// kill (turrets' kills count for nobody). Most kills wins, equal first places share. The round
// writes no round points in any mode and always ends on the quick game's panel. A person
// playing alone with 15 kills earns achievement 30.
class TankDeathmatchController : public shell::TimedScoreRound, public TankRound {
public:
    std::array<engine::Ref<TankHitController>, shell::kSeats> HitControllers;

    TankDeathmatchController();

    void TankDestroyed(TankPlayer& tank) override;

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void SetBotFlag(engine::GameObject& figure, bool bot) override;
};

}  // namespace minigames
