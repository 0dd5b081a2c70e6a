#pragma once

#include "engine/core/Ref.h"
#include "shell/round/TimedScoreRound.h"

namespace minigames {

class BallonsController;

// Knights: a joust over balloons, a timed score round of 65 s. Each seat rides a knight; letting
// go of the stick after walking at least 0.15 s charges. The charging lance pops balloons: the
// knight's own colour scores +1, another colour -1 (scores can go below zero). A rainbow balloon
// turns every balloon into its taker's colour for 4 s. A charge into another knight leaves that
// knight dizzy for 2.5 s. The highest score wins; equal scores share first place.
class KnightsGameController : public shell::TimedScoreRound {
public:
    engine::Ref<minigames::BallonsController> BallonsController;

    KnightsGameController() {
        roundLength = 65.0f;
        time = 65.0f;
    }

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void OnStartGame() override;
    void OnGameOver() override;
};

}  // namespace minigames
