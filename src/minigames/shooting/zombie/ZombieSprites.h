#pragma once

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// The graveyard's drawings: the figures with their vacuums, the zombies, holes and tombstones.
void RegisterZombieSprites(engine::SpriteLibrary& sprites);

}  // namespace minigames
