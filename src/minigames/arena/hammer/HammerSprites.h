#pragma once

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// The hammer round's drawings: the meadow, the figure and its hammer, the mushrooms, the daze
// stars and the effects.
void RegisterHammerSprites(engine::SpriteLibrary& sprites);

}  // namespace minigames
