#pragma once

namespace engine {
class SpriteLibrary;
}

namespace progression {

// The drawings of the progression screens: the coin, the level star, the unknown game.
void RegisterProgressionSprites(engine::SpriteLibrary& sprites);

}  // namespace progression
