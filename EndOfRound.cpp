/*
 * Gives a round controller its two end panels, both built on the canvas passed in, and a separate
 * object that carries the ShowAds component.
 */
#include "minigames/common/EndOfRound.h"

#include "engine/core/GameObject.h"
#include "progression/ads/ShowAds.h"
#include "progression/endpanel/EndPanel.h"
#include "progression/endpanel/GameEndButtons.h"
#include "shell/round/RoundController.h"

namespace minigames {

void AddEndOfRound(shell::RoundController& controller, engine::GameObject* canvas) {
    // The index selects the panel: 0 is the quick game's and 1 the tournament's, so the two must
    // not be swapped.
    controller.EndGame[0] =
        &progression::BuildEndPanel(canvas, progression::EndPanelMode::QuickGame)->GetGameObject();
    controller.EndGame[1] =
        &progression::BuildEndPanel(canvas, progression::EndPanelMode::Tournament)->GetGameObject();
    engine::GameObject* hook = engine::GameObject::Create("ShowAds");
    hook->AddComponent<progression::ShowAds>();
    controller.SA = hook;
}

}  // namespace minigames
