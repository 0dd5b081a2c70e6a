/*
 * Passes the round's switching of movement on to a figure's BasketballPlayer, ignoring figures
 * that have none.
 */
#include "minigames/arena/basketball/BasketBallGameController.h"

#include "minigames/arena/basketball/BasketballPlayer.h"

namespace minigames {

void BasketBallGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* player = figure.GetComponent<BasketballPlayer>()) {
        player->IsMove = moving;
    }
}

}  // namespace minigames
