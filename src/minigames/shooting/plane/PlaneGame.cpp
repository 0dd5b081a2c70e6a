/*
 * Describes the plane game in a single MiniGame record, built on the first call and handed out by
 * reference afterwards. Its longestRound is the round's 60 s plus 10 s, so 70 s.
 */
#include "minigames/shooting/plane/PlaneGame.h"

#include "minigames/shooting/plane/PlaneScene.h"
#include "minigames/shooting/plane/PlaneSprites.h"
#include "minigames/shooting/plane/PlaneTuning.h"

namespace minigames {

const MiniGame& PlaneGame() {
    static const MiniGame game{.name = "Planes",
                               .scenes = {{"PlaneGame", BuildPlaneScene}},
                               .registerSprites = RegisterPlaneSprites,
                               .textKeys = {"PlaneTitle", "PlaneHint"},
                               .longestRound = kPlane.roundLength + 10.0f,
                               .arena = PlaneSky()};
    return game;
}

}  // namespace minigames
