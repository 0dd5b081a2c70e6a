/*
 * Describes the knights round to the rest of the program as one constant record, built on the
 * first call and shared by later ones. Its longest round is 65 s plus 10 s, so 75 s.
 */
#include "minigames/arena/knights/KnightsGame.h"

#include "minigames/arena/knights/KnightsScene.h"
#include "minigames/arena/knights/KnightsSprites.h"
#include "minigames/arena/knights/KnightsTuning.h"

namespace minigames {

const MiniGame& KnightsGame() {
    static const MiniGame game{.name = "Knights",
                               .scenes = {{"KnightsGame", BuildKnightsScene}},
                               .registerSprites = RegisterKnightsSprites,
                               .textKeys = {"KnightsTitle", "KnightsHint"},
                               .longestRound = kKnights.roundLength + 10.0f,
                               .arena = KnightsGround()};
    return game;
}

}  // namespace minigames
