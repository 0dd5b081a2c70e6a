#pragma once

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// The drawings of the dynamite throw: the throwers, the dynamite, the canyon floor.
void RegisterDynamiteSprites(engine::SpriteLibrary& sprites);

}  // namespace minigames
