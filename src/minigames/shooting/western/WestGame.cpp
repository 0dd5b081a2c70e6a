/*
 * Describes the western duel in one constant record, built on the first call and shared by every
 * later caller, so the returned reference stays valid until the program ends.
 */
#include "minigames/shooting/western/WestGame.h"

#include "minigames/shooting/western/WestScene.h"
#include "minigames/shooting/western/WestSprites.h"
#include "minigames/shooting/western/WestTuning.h"

namespace minigames {

const MiniGame& WestGame() {
    static const MiniGame game{.name = "Western",
                               .scenes = {{"WestGame", BuildWestScene}},
                               .registerSprites = RegisterWestSprites,
                               .textKeys = {"WestTitle", "WestHint"},
                               .longestRound = kWest.longestRound,
                               .arena = WestGround()};
    return game;
}

}  // namespace minigames
