/*
 * Passes the round's state to the figures as flags that their own scripts read: IsMove for a ship,
 * IsSMove for the cannons.
 */
#include "minigames/shooting/sea/SeaBattle2GameController.h"

#include "engine/core/GameObject.h"
#include "minigames/shooting/sea/CannonScript.h"
#include "minigames/shooting/sea/ShipPlayerScript.h"

namespace minigames {

void SeaBattle2GameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* ship = figure.GetComponent<ShipPlayerScript>()) {
        ship->IsMove = moving;
    }
}

void SeaBattle2GameController::OnStartGame() {
    // The shore cannons count down only while the round runs.
    for (const engine::Ref<CannonScript>& cannon : Cannons) {
        if (cannon.IsValid()) {
            cannon->IsSMove = true;
        }
    }
}

// With the flag off, ShootTimer stops where it is and CannonScript queues no further shot.
void SeaBattle2GameController::OnGameOver() {
    for (const engine::Ref<CannonScript>& cannon : Cannons) {
        if (cannon.IsValid()) {
            cannon->IsSMove = false;
        }
    }
}

}  // namespace minigames
