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

// The menu scene (build index 1): the main screen, the quick-game list, the seat, bot and map
// screens, the tournament and board-game screens, customise, achievements and options.
void BuildMenuScene(const MenuModePanels& panels);

}  // namespace shell
