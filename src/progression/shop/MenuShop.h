#pragma once

#include "shell/menu/MenuScene.h"

namespace engine {
class SpriteLibrary;
}

namespace progression {

// The menu's level badge with its profile and the customise screen's shop, for BuildMenuScene.
shell::MenuProgressionPanels MenuShopPanels();

// The shop's own drawings: the swatch, the empty item, the pencil, the palette, and every car
// and tank.
void RegisterShopSprites(engine::SpriteLibrary& sprites);

}  // namespace progression
