#pragma once

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// The drawings of the knights arena: knights seen from above, balloons, smoke, the dizzy stars and
// the jousting ground.
void RegisterKnightsSprites(engine::SpriteLibrary& sprites);

}  // namespace minigames
