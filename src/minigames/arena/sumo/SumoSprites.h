#pragma once

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// The sumo round's drawings: the rings in water and in oxide, the wrestler, the centre piece, the
// hazards and the drops.
void RegisterSumoSprites(engine::SpriteLibrary& sprites);

}  // namespace minigames
