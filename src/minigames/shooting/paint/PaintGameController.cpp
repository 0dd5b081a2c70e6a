/*
 * Passes the round's moving and bot flags on to the gun on a figure; a figure without a
 * PaintGamePlayer is left as it is.
 */
#include "minigames/shooting/paint/PaintGameController.h"

#include "engine/core/GameObject.h"
#include "minigames/shooting/paint/PaintGamePlayer.h"

namespace minigames {

void PaintGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* gun = figure.GetComponent<PaintGamePlayer>()) {
        gun->IsMove = moving;
    }
}

void PaintGameController::SetBotFlag(engine::GameObject& figure, bool bot) {
    if (auto* gun = figure.GetComponent<PaintGamePlayer>()) {
        gun->IsAiPlayer = bot;
    }
}

}  // namespace minigames
