#pragma once

namespace engine {
class GameObject;
}

namespace shell {
class CheckForAchieves;
}

namespace progression {

class CustomizeController;
class ProfileScript;

// The customise screen's shop on the given menu screen: the seat buttons and previews on the
// left, the five item tabs on the right, the buy panel, the get-coins view and the name editor.
CustomizeController* BuildShopScreen(engine::GameObject* screen, ProfileScript* profile,
                                     shell::CheckForAchieves* achievements);

}  // namespace progression
