#pragma once

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// The bomber floor's drawings: the tiles, the figures, the warnings, the blasts and the scorch.
void RegisterBomberSprites(engine::SpriteLibrary& sprites);

}  // namespace minigames
