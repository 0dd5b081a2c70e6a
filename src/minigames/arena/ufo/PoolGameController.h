#pragma once

#include "minigames/arena/ufo/UfoTuning.h"
#include "shell/round/LastSurvivorRound.h"

namespace minigames {

// UFO arena: a last-survivor round. Every seat flies a UFO by thrust on a walled arena, and the
// UFOs shove each other about. Groups of floor traps light up one at a time for 5 s (they hurt
// from 0.15 s after lighting); a UFO that touches a live trap loses one of its five hearts, and
// hits within 0.2 s count once. Its ring breaks off piece by piece and each piece that meets a
// trap shields it for 0.2 s. At the last heart the UFO explodes and is out; the last one flying
// wins. A person playing alone whose red UFO wins while no UFO ever touched a wall earns
// achievement 41. Bots wait a moment, then ram the nearest other UFO. Numbers: UfoTuning.h.
class PoolGameController : public shell::LastSurvivorRound {
public:
    static constexpr int kAchievement = 41;

    bool IsTouch = false;  // a UFO touched a wall during the scene

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void OnGameOver() override;
};

}  // namespace minigames
