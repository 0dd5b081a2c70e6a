#pragma once

namespace engine {
class SpriteLibrary;
}

namespace shell {

// The menu's drawings: a picture for every game ("GameIcon_" + the game), the mode and tournament
// pictures, the seat figure, the board maps, the picker slot and the decorations.
void RegisterMenuSprites(engine::SpriteLibrary& sprites);

// The forty game pictures (GameIcons.cpp).
void RegisterGameIcons(engine::SpriteLibrary& sprites);

}  // namespace shell
