#pragma once

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// The bumper arena's drawings: floor, corners, goal lines, walls, cars, balls, lamps and hearts.
void RegisterBumperSprites(engine::SpriteLibrary& sprites);

}  // namespace minigames
