/*
 * Gathers the two court scenes, the sprite registration, the text keys and the arena into one
 * record that describes the game.
 */
#include "minigames/arena/basketball/BasketballGame.h"

#include "minigames/arena/basketball/BasketballScene.h"
#include "minigames/arena/basketball/BasketballSprites.h"
#include "minigames/arena/basketball/BasketballTuning.h"

namespace minigames {

// Built on the first call and kept until the program ends, so callers may hold the reference.
const MiniGame& BasketballGame() {
    static const MiniGame game{
        .name = "Basketball",
        .scenes = {{"BasketBall", BuildBasketBallScene}, {"BasketBall2", BuildBasketBall2Scene}},
        .registerSprites = RegisterBasketballSprites,
        .textKeys = {"GameBasketball", "BasketHint", "BasketHint2", "BasketTutorialText"},
        .longestRound = kBasketball.roundLength + 10.0f,
        .arena = BasketballCourt()};
    return game;
}

}  // namespace minigames
