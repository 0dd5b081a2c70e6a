#pragma once

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// The drawings of the snow round: its field and stones, with the chicks it shares with the
// hot-potato round.
void RegisterSnowSprites(engine::SpriteLibrary& sprites);

}  // namespace minigames
