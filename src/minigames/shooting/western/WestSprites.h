#pragma once

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// The drawings of the western duel: gunslingers seen from above, bullets, flashes, the cover
// crates and barrels, cacti and rocks, the corpse and the dusty ground.
void RegisterWestSprites(engine::SpriteLibrary& sprites);

}  // namespace minigames
