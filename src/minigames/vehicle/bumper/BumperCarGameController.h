#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "minigames/vehicle/bumper/BumperSides.h"
#include "shell/round/LastSurvivorRound.h"

namespace shell {
class CameraShake;
class ObjectPoller;
}  // namespace shell

namespace minigames {

// Bumper cars, survival: a square arena with one seat on each side, where each car slides along
// its own track in front of its goal line. Metal balls come from the middle, the first 0.8 s into
// play and then one every 2.3 s while at most four are in play; a ball that crosses a seat's goal
// line costs it one of its five lives. A seat without lives explodes (one per frame, Red first)
// and a wall closes its side; sides nobody plays are walls from the start. The last car left
// wins; with only bots left the ending card finishes the round. Numbers: BumperTuning.h.
class BumperCarGameController : public shell::LastSurvivorRound {
public:
    int RedCount, BlueCount, GreenCount, YellowCount;
    std::array<engine::Ref<engine::Text>, shell::kSeats> CountText;
    BumperSides Sides;
    engine::Ref<shell::ObjectPoller> objectPooler;
    engine::Ref<shell::CameraShake> CameraShake;
    bool IsRed = false, IsBlue = false, IsGreen = false, IsYellow = false;

    BumperCarGameController();

    // A ball entered the seat's goal: one life less (never below 0) and one ball less in play.
    // Once the round is over the lives stand as they are.
    void GoalOn(int seat);
    void RedTeam() { GoalOn(0); }
    void BlueTeam() { GoalOn(1); }
    void GreenTeam() { GoalOn(2); }
    void YellowTeam() { GoalOn(3); }

    int& Lives(int seat);
    int Lives(int seat) const;

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void SetBotFlag(engine::GameObject& figure, bool bot) override;
    void OnSeatsChosen(const shell::SeatPlan& plan) override;
    void OnRoundUpdate() override;

private:
    void ShowLives();
    void EliminateNext();
    bool& Eliminated(int seat);
};

}  // namespace minigames
