#include "minigames/arena/snowball/SnowBallGame.h"

#include "minigames/arena/snowball/SnowBallScene.h"
#include "minigames/arena/snowball/SnowBallSprites.h"
#include "minigames/arena/snowball/SnowBallTuning.h"

namespace minigames {

const MiniGame& SnowBallGame() {
    // A figure can overlap the edge by a little in the step it is thrown onto it.
    const WorldRect ice = SnowBallIce();
    static const MiniGame game{
        .name = "SnowBall",
        .scenes = {{"SnowBallGame", BuildSnowBallScene}},
        .registerSprites = RegisterSnowBallSprites,
        .textKeys = {"SnowBallTitle", "SnowBallHint"},
        .longestRound = kSnowBall.longestRound,
        .arena = {ice.left - 0.5f, ice.bottom - 0.5f, ice.right + 0.5f, ice.top + 0.5f}};
    return game;
}

}  // namespace minigames
