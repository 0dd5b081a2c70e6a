/*
 * Describes the snow round in one table row: its scene and builder, sprites, text keys, longest
 * length and an arena equal to the desert's ground.
 */
#include "minigames/vehicle/desert/SnowGame.h"

#include "minigames/vehicle/desert/DesertScene.h"
#include "minigames/vehicle/desert/SnowScene.h"
#include "minigames/vehicle/desert/SnowSprites.h"
#include "minigames/vehicle/desert/SnowTuning.h"

namespace minigames {

const MiniGame& SnowGame() {
    // Built on the first call; later calls return the same object.
    static const MiniGame game{.name = "Snow stones",
                               .scenes = {{"SnowGame", BuildSnowScene}},
                               .registerSprites = RegisterSnowSprites,
                               .textKeys = {"SnowTitle", "SnowHint"},
                               .longestRound = kSnow.longestRound,
                               .arena = DesertGround()};
    return game;
}

}  // namespace minigames
