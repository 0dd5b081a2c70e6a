#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "shell/round/RoundController.h"

namespace shell {

// Players drop out one by one; the last one left wins and the others are placed by the order in
// which they dropped out. With only bots left, the ending panel lets the people finish the round.
//
// A game reports a figure that drops out with AddName (once is enough: a second report of the
// same figure is ignored) and may add OnGameOver.
class LastSurvivorRound : public RoundController {
public:
    std::vector<engine::ObjectRef> Players;
    int ListNumber = 0;
    std::vector<std::string> Names;
    std::string PlayerName;
    int LivePlayersNum = 0;
    bool NeedEnding = false;
    engine::ObjectRef EndGameCanvas;
    bool IsRedTrue = false, IsBlueTrue = false, IsGreenTrue = false, IsYellowTrue = false;

    static constexpr float kEndingDelay = 3.0f;

    LastSurvivorRound() { options.setSourceVolume = false; }

    void Update() final;

    void AddName(const std::string& name);
    void EndGameRound();
    void IGameOver();

protected:
    void OnRoundSetUp() final;
    // The game's own end steps, run after the points are written.
    virtual void OnGameOver() {}
    // Each frame while the round runs, before the check for the last one left (spawners).
    virtual void OnRoundUpdate() {}

private:
    engine::Routine ActiveEndGameCanvas();
};

}  // namespace shell
