/*
 * Declares the one function that takes a sprite library for the ninja round's drawings.
 */
#pragma once

namespace engine {
class SpriteLibrary;
}

namespace minigames {

void RegisterNinjaSprites(engine::SpriteLibrary& sprites);

}  // namespace minigames
