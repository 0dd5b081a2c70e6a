#pragma once

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// The UFO arena's drawings: the UFOs and their rings, the traps, the walls, the floor and hearts.
void RegisterUfoSprites(engine::SpriteLibrary& sprites);

}  // namespace minigames
