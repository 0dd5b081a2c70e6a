#pragma once

#include "minigames/shooting/paint/PaintTuning.h"
#include "shell/round/TimedScoreRound.h"

namespace minigames {

// Paint: a timed score round of 60 s with one button per seat. Each seat's paint gun sways over
// the range on its own; a press fires a paint ball from the gun's five (one comes back every
// 1.3 s). A ball that lands on a target scores by the target's zone, 10, 20 or 30, and leaves a
// splash in the shooter's colour that rides along with the target; a ball on a crate or the back
// fence only leaves its splash. Bots fire at random moments without aiming. The numbers are in
// PaintTuning.h.
class PaintGameController : public shell::TimedScoreRound {
public:
    PaintGameController() {
        time = kPaint.roundLength;
        options.botsAreSeparateFigures = false;
    }

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void SetBotFlag(engine::GameObject& figure, bool bot) override;
};

}  // namespace minigames
