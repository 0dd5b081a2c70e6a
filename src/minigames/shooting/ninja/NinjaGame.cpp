/*
 * Describes the minigame as one constant record: its two scenes, sprite registration, text keys,
 * longest round and arena rectangle. The record is built on the first call, and later calls return
 * the same one.
 */
#include "minigames/shooting/ninja/NinjaGame.h"

#include "minigames/shooting/ninja/NinjaScene.h"
#include "minigames/shooting/ninja/NinjaSprites.h"

namespace minigames {

const MiniGame& NinjaGame() {
    static const MiniGame game{
        .name = "Ninja",
        .scenes = {{"Ninja", BuildNinjaScene}, {"Ninja2", BuildNinjaScene2}},
        .registerSprites = RegisterNinjaSprites,
        .textKeys = {"NinjaTitle", "NinjaTitle2", "NinjaHint", "RoundOnlyBotsLeft", "RoundFinishButton"},
        .longestRound = 240.0f,
        .arena = NinjaGround()};
    return game;
}

}  // namespace minigames
