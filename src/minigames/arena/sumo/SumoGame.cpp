/*
 * Describes the sumo game to the rest of the program as one record that joins its scene builders,
 * sprites, texts, time limit and arena bounds. The record is built on the first call and shared
 * afterwards.
 */
#include "minigames/arena/sumo/SumoGame.h"

#include "minigames/arena/sumo/SumoScene.h"
#include "minigames/arena/sumo/SumoSprites.h"
#include "minigames/arena/sumo/SumoTuning.h"

namespace minigames {

const MiniGame& SumoGame() {
    static const MiniGame game{.name = "Sumo",
                               .scenes = {{"Sumo", BuildSumoScene}, {"Sumo2", BuildSumo2Scene}},
                               .registerSprites = RegisterSumoSprites,
                               .textKeys = {"SumoTitle", "SumoHint"},
                               .longestRound = kSumo.longestRound,
                               .arena = SumoWaters()};
    return game;
}

}  // namespace minigames
