/*
 * Passes the round's moving and bot switches on to a figure's SumoPlayer, which reads them in its
 * physics step. Figures without that component are left alone.
 */
#include "minigames/arena/sumo/SumoGameController.h"

#include "engine/core/GameObject.h"
#include "minigames/arena/sumo/SumoPlayer.h"

namespace minigames {

void SumoGameController::SetMoving(engine::GameObject& figure, bool moving) {
    if (auto* player = figure.GetComponent<SumoPlayer>()) {
        player->IsSMove = moving;
    }
}

void SumoGameController::SetBotFlag(engine::GameObject& figure, bool bot) {
    if (auto* player = figure.GetComponent<SumoPlayer>()) {
        player->IsAIPlayer = bot;
    }
}

}  // namespace minigames
