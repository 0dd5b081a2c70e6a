/*
 * Lets the shared round code start or stop a figure by setting IsSMove; a figure without a
 * SnowBallPlayer is skipped.
 */
#include "minigames/arena/snowball/SnowBallGameController.h"

#include "engine/core/GameObject.h"
#include "minigames/arena/snowball/SnowBallPlayer.h"

namespace minigames {

void SnowBallGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* player = figure.GetComponent<SnowBallPlayer>()) {
        player->IsSMove = moving;
    }
}

}  // namespace minigames
