#include "minigames/shooting/sea/SeaGame.h"

#include "minigames/shooting/sea/SeaScene.h"
#include "minigames/shooting/sea/SeaSprites.h"
#include "minigames/shooting/sea/SeaTuning.h"

namespace minigames {

const MiniGame& SeaGame() {
    static const MiniGame game{.name = "SeaBattle",
                               .scenes = {{"SeaBattle", BuildSeaBattleScene}},
                               .registerSprites = RegisterSeaSprites,
                               .textKeys = {"SeaBattleTitle", "SeaBattleHint"},
                               .longestRound = kSea.roundLength + 10.0f,
                               .arena = SeaArena()};
    return game;
}

}  // namespace minigames
