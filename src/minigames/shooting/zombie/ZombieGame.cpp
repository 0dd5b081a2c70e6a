/*
 * Holds the single descriptor of the zombie round, built on the first call and returned by
 * reference after that. It ties the scene builder, the sprite registration, the text keys and the
 * arena rectangle together.
 */
#include "minigames/shooting/zombie/ZombieGame.h"

#include "minigames/shooting/zombie/ZombieScene.h"
#include "minigames/shooting/zombie/ZombieSprites.h"

namespace minigames {

const MiniGame& ZombieGame() {
    static const MiniGame game{.name = "Zombies",
                               .scenes = {{"ZombieGame", BuildZombieScene}},
                               .registerSprites = RegisterZombieSprites,
                               .textKeys = {"ZombieTitle", "ZombieHint"},
                               .longestRound = 150.0f,
                               .arena = ZombieGround()};
    return game;
}

}  // namespace minigames
