#pragma once

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// The drawings of the soccer pitches: players and keepers seen from above, the ball, both pitches
// with their goals, and the goal's sparks.
void RegisterSoccerSprites(engine::SpriteLibrary& sprites);

}  // namespace minigames
