#include "minigames/shooting/rocket/RocketGame.h"

#include "minigames/shooting/rocket/RocketScene.h"
#include "minigames/shooting/rocket/RocketSprites.h"

namespace minigames {

const MiniGame& RocketGame() {
    // Bots carry rockets within seconds and every hit costs a fifth of a figure's health; the
    // last two bots may still need a few minutes to corner each other.
    static const MiniGame game{
        .name = "Rockets",
        .scenes = {{"RocketGame", BuildRocketScene}, {"RocketGame2", BuildRocketScene2}},
        .registerSprites = RegisterRocketSprites,
        .textKeys = {"RocketTitle", "RocketTitle2", "RocketHint", "RocketTutorialText", "RoundOnlyBotsLeft",
                     "RoundFinishButton"},
        .longestRound = 360.0f,
        .arena = RocketGround()};
    return game;
}

}  // namespace minigames
