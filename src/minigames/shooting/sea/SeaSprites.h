#pragma once

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// The drawings of both sea battles: the sea and the quay, sling cannons, balls, target and seat
// ships, shore cannons with their fuse, shells, mines, sharks, wrecks and splashes.
void RegisterSeaSprites(engine::SpriteLibrary& sprites);

}  // namespace minigames
