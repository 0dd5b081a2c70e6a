#pragma once

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// The snowball round's drawings: the ice floe in its water, the figures, the balls and the snow.
void RegisterSnowBallSprites(engine::SpriteLibrary& sprites);

}  // namespace minigames
