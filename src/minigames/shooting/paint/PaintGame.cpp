/*
 * Describes the paint round to the shell in one object, built on the first call and shared by
 * reference from then on.
 */
#include "minigames/shooting/paint/PaintGame.h"

#include "minigames/shooting/paint/PaintScene.h"
#include "minigames/shooting/paint/PaintSprites.h"
#include "minigames/shooting/paint/PaintTuning.h"

namespace minigames {

const MiniGame& PaintGame() {
    // The longest round leaves 10 s beyond the play itself: 70 s for a round of 60 s.
    static const MiniGame game{.name = "Paint",
                               .scenes = {{"PaintGame", BuildPaintScene}},
                               .registerSprites = RegisterPaintSprites,
                               .textKeys = {"PaintTitle", "PaintHint"},
                               .longestRound = kPaint.roundLength + 10.0f,
                               .arena = PaintGround()};
    return game;
}

}  // namespace minigames
