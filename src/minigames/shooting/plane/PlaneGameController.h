#pragma once

#include <string_view>

#include "minigames/shooting/plane/PlaneTuning.h"
#include "shell/round/TimedScoreRound.h"

namespace minigames {

// The plane game, a timed score round of 60 s. Each seat flies a plane with its stick and fires
// while the stick is held (a bot flies about and fires all the time). Target planes in the four
// seat colours cross the sky: every bullet that hits one of another colour scores +1 for the
// shooter, one of the shooter's own colour costs 1 (scores can go below zero). Ten hits 0.06 s
// or more apart bring a target down, as a falling wreck or in a blast. Balloons drift through
// in waves and stop bullets. The highest score wins. The numbers are in PlaneTuning.h.
class PlaneGameController : public shell::TimedScoreRound {
public:
    PlaneGameController() { time = kPlane.roundLength; }

    // The seat of a team tag ("RedTeam" is 0), or -1.
    static int SeatOfTeam(std::string_view tag);

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
};

}  // namespace minigames
