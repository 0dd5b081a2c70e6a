#pragma once

#include "engine/render/Color.h"
#include "engine/render/Shape.h"

namespace engine {
class SpriteLibrary;
}

namespace shell {

// What every menu drawing shares: the ink of outlines and dots, and an outline of its width.
inline constexpr engine::Color kMenuInk = engine::Color::FromBytes(43, 35, 64);
inline constexpr float kMenuEdge = 0.025f;
inline engine::Shape Inked(engine::Shape shape) {
    return shape.WithOutline(kMenuInk, kMenuEdge);
}

// The menu's drawings: a picture for every game ("GameIcon_" + the game), the mode and tournament
// pictures, the seat figure, the board maps, the picker slot and the decorations.
void RegisterMenuSprites(engine::SpriteLibrary& sprites);

// The forty game pictures (GameIcons.cpp).
void RegisterGameIcons(engine::SpriteLibrary& sprites);

}  // namespace shell
