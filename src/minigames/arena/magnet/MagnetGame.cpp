/*
 * Describes the magnet round to the rest of the program: its scene, drawings, texts and time
 * limit.
 */
#include "minigames/arena/magnet/MagnetGame.h"

#include "minigames/arena/magnet/MagnetScene.h"
#include "minigames/arena/magnet/MagnetSprites.h"
#include "minigames/arena/magnet/MagnetTuning.h"

namespace minigames {

const MiniGame& MagnetGame() {
    // Built on the first call and shared afterwards. The limit adds 10 to the round's length, so
    // 50 s gives 60.
    static const MiniGame game{.name = "Magnet",
                               .scenes = {{"MagnetGame", BuildMagnetScene}},
                               .registerSprites = RegisterMagnetSprites,
                               .textKeys = {"MagnetTitle", "MagnetHint"},
                               .longestRound = kMagnet.roundLength + 10.0f,
                               .arena = MagnetFloor()};
    return game;
}

}  // namespace minigames
