#pragma once

#include "engine/core/Ref.h"
#include "minigames/arena/knights/KnightsTuning.h"
#include "shell/round/TimedScoreRound.h"

namespace minigames {

class BallonsController;

// Knights: a joust over balloons, a timed score round of 65 s. Each seat rides a knight; letting
// go of the stick after walking at least 0.15 s charges. The charging lance pops balloons: the
// knight's own colour scores +1, another colour -1 (scores can go below zero). Three balloons of
// each colour drift about; a rainbow balloon turns every balloon into its taker's colour for 4 s.
// A charge into another knight leaves that knight dizzy for 2.5 s. The highest score wins; equal
// scores share first place. A person playing alone who pops 30 of their own balloons earns
// achievement 33. The numbers are in KnightsTuning.h.
class KnightsGameController : public shell::TimedScoreRound {
public:
    engine::Ref<minigames::BallonsController> BallonsController;

    KnightsGameController() { time = kKnights.roundLength; }

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void OnStartGame() override;
    void OnGameOver() override;
};

}  // namespace minigames
