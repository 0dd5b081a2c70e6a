/*
 * Describes the sea battle to the rest of the program as one shared record, tying two scene names
 * to their builders along with the sprites, text keys and limits.
 */
#include "minigames/shooting/sea/SeaGame.h"

#include "minigames/shooting/sea/SeaBattle2Scene.h"
#include "minigames/shooting/sea/SeaScene.h"
#include "minigames/shooting/sea/SeaSprites.h"
#include "minigames/shooting/sea/SeaTuning.h"

namespace minigames {

const MiniGame& SeaGame() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const MiniGame game{
        .name = "SeaBattle",
        .scenes = {{"SeaBattle", BuildSeaBattleScene}, {"SeaBattle2", BuildSeaBattle2Scene}},
        .registerSprites = RegisterSeaSprites,
        .textKeys = {"SeaBattleTitle", "SeaBattleHint", "SeaBattle2Title", "SeaBattle2Hint"},
        .longestRound = kSea.longestSurvivorRound,
        .arena = SeaArena()};
    return game;
}

}  // namespace minigames
