#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace shell {
class CheckForAchieves;
}

namespace progression {

class BuyPanelScript;
class CustomizeController;
class ProfileScript;

// The buy panel's component on the shop's screen, before any item asks it.
BuyPanelScript* AddBuyPanel(engine::GameObject* screen, CustomizeController* shop, ProfileScript* profile,
                            shell::CheckForAchieves* achievements);
// The shop's overlays, over everything else on its screen: the get-coins view, the buy panel and
// the name editor.
void BuildShopPanels(engine::GameObject* screen, CustomizeController* shop, BuyPanelScript* buy);

// A seat name is shown exactly as typed: no colour tags are read from it.
void PlainName(engine::Text* text);

}  // namespace progression
