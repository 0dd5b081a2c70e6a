#pragma once

#include "minigames/arena/basketball/BasketballTuning.h"
#include "shell/round/TimedScoreRound.h"

namespace minigames {

// Basketball: a timed score round of 85 s on one court with one hoop, shown after a tutorial on
// the very first play. Touch a loose ball to pick it up, run into a carried ball to steal it, and
// let go of the stick to throw where you face. A ball through the hoop scores for its thrower
// what the zone it was thrown from is worth: 1, 2 or 3. On the second court only one layer of
// zones counts at a time, switching every 8-10 s. Balls that land bounce twice; balls that hit a
// parked car set its alarm off after a few hits (five alarms in a game alone: achievement 14). The
// highest score wins. The numbers are in BasketballTuning.h.
class BasketBallGameController : public shell::TimedScoreRound {
public:
    BasketBallGameController() {
        time = kBasketball.roundLength;
        options.tutorialKey = "BasketTutorial";
    }

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
};

}  // namespace minigames
