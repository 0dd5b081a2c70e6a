#include "minigames/vehicle/dynamite/DynamiteGame.h"

#include "minigames/vehicle/dynamite/DynamiteScene.h"
#include "minigames/vehicle/dynamite/DynamiteSprites.h"
#include "minigames/vehicle/dynamite/DynamiteTuning.h"

namespace minigames {

const MiniGame& DynamiteGame() {
    // Three fuses, each perhaps waiting for a catch, and the pauses between them settle four seats.
    static const MiniGame game{
        .name = "Dynamite throw",
        .scenes = {{"DesertGame2", BuildDynamiteScene}},
        .registerSprites = RegisterDynamiteSprites,
        .textKeys = {"ThrowTitle", "ThrowHint", "ButtonRestart", "ButtonMenu"},
        .longestRound = 1.2f + 3.0f * (kDynamite.fuse + kDynamite.nextDynamiteAfter + 1.0f) + 5.0f,
        .arena = DynamiteGround()};
    return game;
}

}  // namespace minigames
