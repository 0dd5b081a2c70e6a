#pragma once

#include "minigames/shooting/sea/SeaTuning.h"
#include "shell/round/TimedScoreRound.h"

namespace minigames {

// The sea battle, a timed score round of 60 s. Each seat owns a sling cannon on the quay: pull
// the stick back to draw it and aim, let go to fire. Ships of the four colours sail past one
// after another; a ball that hits a ship of another colour scores +1 for the shooter, one of the
// shooter's own colour costs 1, and the ship sinks either way. Slow balls fall short into the
// water. The sticks stay on at the end, so a drawn sling still fires, but nothing scores then.
// A person alone collects their points over rounds toward achievement 13 (150). The numbers are
// in SeaTuning.h.
class SeaBattleController : public shell::TimedScoreRound {
public:
    static constexpr int kAchievement = 13;

    SeaBattleController() {
        time = kSea.roundLength;
        options.switchOffControlsAtEnd = false;
    }

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void OnGameOver() override;
};

}  // namespace minigames
