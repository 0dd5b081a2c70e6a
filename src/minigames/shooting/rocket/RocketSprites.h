/*
 * Declares the rocket sprite registration; the library is only forward-declared.
 */
#pragma once

namespace engine {
class SpriteLibrary;
}

namespace minigames {

void RegisterRocketSprites(engine::SpriteLibrary& sprites);

}  // namespace minigames
