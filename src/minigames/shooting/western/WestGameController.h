#pragma once

#include "shell/round/LastSurvivorRound.h"

namespace minigames {

// The western duel, a last-survivor round: each seat is a gunslinger walking round the centre of
// the arena, driven by one button. Every press turns the figure round and, while its magazine of
// five holds a volley, fires two bullets; an empty magazine refills 2 s after its last volley. A
// bullet kills any figure it touches, the shooter's own included, and breaks the cover it meets.
// Bots fire at what their three sight rays meet. The last figure standing wins; the others are
// placed by the order they fell. A person alone who wins while wearing hat 1 counts toward
// achievement 2 (five such wins). The numbers are in WestTuning.h.
class WestGameController : public shell::LastSurvivorRound {
public:
    static constexpr int kAchievement = 2;
    static constexpr int kAchievementWins = 5;

    WestGameController() { options.switchOffControlsAtEnd = false; }

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void OnStartGame() override;
    void OnGameOver() override;
};

}  // namespace minigames
