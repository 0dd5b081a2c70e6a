#pragma once

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// The magnet round's drawings: the figures, their magnets, the items, the goals and the floor.
void RegisterMagnetSprites(engine::SpriteLibrary& sprites);

}  // namespace minigames
