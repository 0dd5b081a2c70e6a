/*
 * Describes soccer as one constant record that ties its two scene builders, sprite registration,
 * text keys and pitch bounds together.
 */
#include "minigames/arena/soccer/SoccerGame.h"

#include "minigames/arena/soccer/SoccerScene.h"
#include "minigames/arena/soccer/SoccerSprites.h"
#include "minigames/arena/soccer/SoccerTuning.h"

namespace minigames {

const MiniGame& SoccerGame() {
    // Built on the first call and shared afterwards; longestRound leaves 10 s beyond the round
    // clock.
    static const MiniGame game{.name = "Soccer",
                               .scenes = {{"Soccer", BuildSoccerScene}, {"Soccer2", BuildSoccer2Scene}},
                               .registerSprites = RegisterSoccerSprites,
                               .textKeys = {"GameSoccer", "SoccerHint", "SoccerGoal"},
                               .longestRound = kSoccer.roundLength + 10.0f,
                               .arena = SoccerPitch()};
    return game;
}

}  // namespace minigames
