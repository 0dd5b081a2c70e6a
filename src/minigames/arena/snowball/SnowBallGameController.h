#pragma once

#include "shell/round/LastSurvivorRound.h"

namespace minigames {

// Snowball: a last-survivor round on an ice floe. Walking rolls a snowball in front of a player
// (after 1 s, or 2 s after a launch); it grows, slowing its carrier and pushing harder, until the
// stick is let go and it flies. A flying ball throws the player it hits back: onto the floe's
// edge ("Ground") and that player is out, otherwise they are knocked down for a moment. Touching
// another player with a carried ball knocks them down at once. The last player on the ice wins.
// The numbers are in SnowBallTuning.h.
class SnowBallGameController : public shell::LastSurvivorRound {
protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
};

}  // namespace minigames
