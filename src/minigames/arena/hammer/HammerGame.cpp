/*
 * Gathers what the hammer round offers, its scene builder, sprites, text keys, time limit and
 * ground, into one record.
 */
#include "minigames/arena/hammer/HammerGame.h"

#include "minigames/arena/hammer/HammerScene.h"
#include "minigames/arena/hammer/HammerSprites.h"
#include "minigames/arena/hammer/HammerTuning.h"

namespace minigames {

const MiniGame& HammerGame() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const MiniGame game{.name = "Hammer",
                               .scenes = {{"HammerGame", BuildHammerScene}},
                               .registerSprites = RegisterHammerSprites,
                               .textKeys = {"HammerTitle", "HammerHint", "HammerTutorialText"},
                               .longestRound = kHammer.roundLength + 10.0f,
                               .arena = HammerGround()};
    return game;
}

}  // namespace minigames
