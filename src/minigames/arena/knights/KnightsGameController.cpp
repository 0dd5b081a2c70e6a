/*
 * Passes the round's signals on: the walking switch of a figure sets IsMove on its knight, and the
 * start and end of the round switch the balloon spawner on and off, skipping an absent receiver.
 */
#include "minigames/arena/knights/KnightsGameController.h"

#include "minigames/arena/knights/BallonsController.h"
#include "minigames/arena/knights/KnightsPlayer.h"

namespace minigames {

void KnightsGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* knight = figure.GetComponent<KnightsPlayer>()) {
        knight->IsMove = moving;
    }
}

void KnightsGameController::OnStartGame() {
    if (BallonsController.IsValid()) {
        BallonsController->SpawnerActivation();
    }
}

void KnightsGameController::OnGameOver() {
    if (BallonsController.IsValid()) {
        BallonsController->SpawnerDeactivation();
    }
}

}  // namespace minigames
