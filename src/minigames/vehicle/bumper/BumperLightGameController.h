#pragma once

#include "engine/core/Ref.h"
#include "minigames/vehicle/bumper/BumperSides.h"
#include "shell/round/TimedScoreRound.h"

namespace shell {
class ObjectPoller;
}

namespace minigames {

// Bumper cars with light balls: the survival arena without lives. A ball takes the colour of the
// car that touched it last; in a goal it gives that seat a point, or takes one away when the goal
// is the seat's own (points stay within 0 to 5). There is no clock: the first seat to 5 points
// ends the round, which is ranked like a timed round (a round in which nobody gets there, as
// when nobody drives, ends after three minutes on the points as they stand). Balls come as in the survival
// round, each announced by the flashing light of its spawn point. Numbers: BumperTuning.h.
class BumperLightGameController : public shell::TimedScoreRound {
public:
    BumperSides Sides;
    engine::Ref<shell::ObjectPoller> objectPooler;
    float PlayedTime = 0.0f;  // seconds since the start

    BumperLightGameController();

    void AddPoint(int seat);
    void RemovePoint(int seat);
    void AddRedPoint() { AddPoint(0); }
    void AddBluePoint() { AddPoint(1); }
    void AddGreenPoint() { AddPoint(2); }
    void AddYellowPoint() { AddPoint(3); }
    void RemoveRedPoint() { RemovePoint(0); }
    void RemoveBluePoint() { RemovePoint(1); }
    void RemoveGreenPoint() { RemovePoint(2); }
    void RemoveYellowPoint() { RemovePoint(3); }
    void BallResume() { Sides.BallGone(); }
    void LightOff();
    void LightOn2();
    void LightOff2();

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void SetBotFlag(engine::GameObject& figure, bool bot) override;
    void OnSeatsChosen(const shell::SeatPlan& plan) override;
    void OnRoundUpdate() override;

private:
    void SetLight(bool on);
};

}  // namespace minigames
