#pragma once

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// The drawings of the basketball courts: players from above, three kinds of ball and their
// shadow, the hoop and its board, parked cars and their lights, both courts and the point zones.
void RegisterBasketballSprites(engine::SpriteLibrary& sprites);

}  // namespace minigames
