#pragma once

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// The drawings of the hot-potato and snow rounds: chicks, the dynamite, obstacles, the grounds.
void RegisterDesertSprites(engine::SpriteLibrary& sprites);

}  // namespace minigames
