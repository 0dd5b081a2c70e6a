#pragma once

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// The drawings of the plane game: the seats' planes and the target planes seen from above, the
// hit flash, bullets, balloons, clouds, smoke and the sea far below.
void RegisterPlaneSprites(engine::SpriteLibrary& sprites);

}  // namespace minigames
