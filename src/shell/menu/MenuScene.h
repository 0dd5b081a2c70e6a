#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace shell {

// Builders of the menu screens whose contents belong to the tournament modes. Each fills the
// empty screen it is given; the menu adds the screen's back button itself.
struct MenuModePanels {
    std::function<void(engine::GameObject* screen, bool tanks)> randomCup;
    std::function<void(engine::GameObject* screen)> bigTournament;
    std::function<void(engine::GameObject* screen)> versus;
};

class CheckForAchieves;

// Builders of the menu's parts that belong to the progression layer: the level badge with the
// profile (on the main screen; it returns what refreshes the profile's coin lines) and the
// customise screen's shop.
struct MenuProgressionPanels {
    std::function<std::function<void()>(engine::GameObject* mainScreen)> profile;
    std::function<void(engine::GameObject* screen, CheckForAchieves* achievements)> customise;
};

// The menu scene (build index 1): the main screen, the quick-game list, the seat, bot and map
// screens, the tournament and board-game screens, customise, achievements and options.
void BuildMenuScene(const MenuModePanels& panels, const MenuProgressionPanels& progression = {});

}  // namespace shell
