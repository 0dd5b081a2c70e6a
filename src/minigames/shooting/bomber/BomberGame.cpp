/*
 * Bundles the bomber round's scene builder, sprite registration, text keys and arena into one
 * record, built on the first call and then shared by each later caller, so the returned reference
 * stays valid.
 */
#include "minigames/shooting/bomber/BomberGame.h"

#include "minigames/shooting/bomber/BomberScene.h"
#include "minigames/shooting/bomber/BomberSprites.h"

namespace minigames {

const MiniGame& BomberGame() {
    static const MiniGame game{.name = "Bomber",
                               .scenes = {{"BomberGame", BuildBomberScene}},
                               .registerSprites = RegisterBomberSprites,
                               .textKeys = {"BomberTitle", "BomberHint"},
                               .longestRound = 120.0f,
                               .arena = BomberGround()};
    return game;
}

}  // namespace minigames
