/*
 * Describes the hot-potato round in one row: scene builder, sprites, text keys, longest length and
 * ground. The row is a function-local static, built on the first call and handed out by reference
 * from then on.
 */
#include "minigames/vehicle/desert/DesertGame.h"

#include "minigames/vehicle/desert/DesertScene.h"
#include "minigames/vehicle/desert/DesertSprites.h"
#include "minigames/vehicle/desert/DesertTuning.h"

namespace minigames {

const MiniGame& DesertGame() {
    // Three fuses and the pauses between them settle four seats.
    static const MiniGame game{
        .name = "Hot potato",
        .scenes = {{"DesertGame", BuildDesertScene}},
        .registerSprites = RegisterDesertSprites,
        .textKeys = {"DesertTitle", "DesertHint", "RoundOnlyBotsLeft", "RoundFinishButton"},
        .longestRound =
            1.2f + kDesert.firstDynamiteAfter + 3.0f * (kDesert.fuse + kDesert.nextDynamiteAfter) + 5.0f,
        .arena = DesertGround()};
    return game;
}

}  // namespace minigames
