#pragma once

#include "engine/core/Ref.h"
#include "minigames/arena/hammer/HammerTuning.h"
#include "shell/round/TimedScoreRound.h"

namespace minigames {

// Hammer: whack the mushrooms, a timed score round of 60 s. Each seat carries a hammer; letting go
// of the stick after walking swings it, and the blow lands 0.33 s later. Mushrooms pop up one at a
// time at free spawn points (69 % plain for 5 points, 31 % gold for 10); a blow on a mushroom
// scores it, a blow on another player dazes them for 2 s. The very first play shows a how-to
// panel and the round waits for it. A person playing alone who reaches 150 points as Red earns
// achievement 8. The numbers are in HammerTuning.h.
class HammerGameController : public shell::TimedScoreRound {
public:
    engine::ObjectRef MushroomSpawner;  // switched on with the start signal

    static constexpr int kAchievement = 8;

    HammerGameController() {
        time = kHammer.roundLength;
        options.tutorialKey = "HammerTutorial";
    }

    // A landed blow on a mushroom: its points to the hitter's seat (-1 for nobody), refused outside
    // play; then the achievement check. Returns whether the points counted.
    bool ScoreMushroom(int seat, int points);

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void OnStartSignal() override;
};

}  // namespace minigames
