#pragma once

#include "shell/round/LastSurvivorRound.h"

namespace minigames {

// Sumo: a one-button last-survivor round on a round ring, on two maps ("Sumo" in water, "Sumo2"
// in oxide). A player whose button is up spins on the spot; holding it thrusts the player ahead
// from a standstill. Ramming another player while faster than 2 units per second, and faster than
// them, shoves them. Drifting hazards bounce a player back and vanish. Whoever leaves the ring
// falls in with a splash; the last one on it wins. Bots turn until their ray meets another player
// and then charge. First falls into water and oxide feed achievement 39. The numbers are in
// SumoTuning.h, each map's layout in its data file.
class SumoGameController : public shell::LastSurvivorRound {
public:
    SumoGameController() { options.botsAreSeparateFigures = false; }

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void SetBotFlag(engine::GameObject& figure, bool bot) override;
};

}  // namespace minigames
