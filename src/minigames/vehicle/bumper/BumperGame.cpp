/*
 * Describes the bumper minigame to the rest of the program as one constant record: its scenes with
 * their build functions, its sprite registration, its text keys, its longest round and its arena.
 */
#include "minigames/vehicle/bumper/BumperGame.h"

#include "minigames/vehicle/bumper/BumperScene.h"
#include "minigames/vehicle/bumper/BumperSprites.h"

namespace minigames {

const MiniGame& BumperGame() {
    // Built on the first call and kept until the program ends.
    static const MiniGame game{.name = "Bumper cars",
                               .scenes = {{"Bumpercar", BuildBumperCar}, {"Bumpercar2", BuildBumperLight}},
                               .registerSprites = RegisterBumperSprites,
                               .textKeys = {"BumpercarTitle", "BumpercarHint", "Bumpercar2Title",
                                            "Bumpercar2Hint", "RoundOnlyBotsLeft", "RoundFinishButton"},
                               .longestRound = 240.0f,
                               .arena = BumperArena()};
    return game;
}

}  // namespace minigames
