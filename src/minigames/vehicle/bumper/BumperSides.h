#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "shell/seats/Seats.h"

namespace shell {
class ObjectPoller;
}

namespace minigames {

// What both bumper rounds share of the arena: the goal lines and the walls that close a side,
// the ball spawn points with their lights, and the ball schedule (a ball every 2.3 s while at
// most four are counted in play).
struct BumperSides {
    std::array<engine::ObjectRef, shell::kSeats> PlayerLines;  // goal lines: Red, Blue, Yellow, Green
    std::array<engine::ObjectRef, shell::kSeats> WallLines;    // walls: Red, Blue, Green, Yellow
    std::vector<engine::ObjectRef> BallTransform;
    std::vector<engine::ObjectRef> IronLight;  // one per spawn point (the light-ball arena)
    int BallCount = 0;
    float timer = 0.0f;
    int RandomPosition = -1;

    // Closes the sides of the seats nobody plays.
    void CloseUnplayed(const shell::SeatPlan& plan);
    // The seat's goal line goes and its wall comes up.
    void Close(int seat);
    // Counts `step` on the timer; when a ball is due and fewer than four are counted, takes one
    // from the pool `tag` at a random spawn point and returns true.
    bool LaunchIfDue(shell::ObjectPoller& pools, float step);
    // A ball left play through a goal.
    void BallGone();
};

}  // namespace minigames
