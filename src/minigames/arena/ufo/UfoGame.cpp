#include "minigames/arena/ufo/UfoGame.h"

#include "minigames/arena/ufo/PoolScene.h"
#include "minigames/arena/ufo/UfoSprites.h"

namespace minigames {

const MiniGame& UfoGame() {
    // Every spot of the floor lights with one of the two trap groups, so an idle UFO is out after
    // five of its group's turns (about 50 s, rarely more than 120 s).
    static const MiniGame game{
        .name = "UFO arena",
        .scenes = {{"PoolGame", BuildPoolScene}},
        .registerSprites = RegisterUfoSprites,
        .textKeys = {"PoolTitle", "PoolHint", "RoundOnlyBotsLeft", "RoundFinishButton"},
        .longestRound = 150.0f,
        .arena = PoolArena()};
    return game;
}

}  // namespace minigames
