#pragma once

namespace engine {
class SpriteLibrary;
}

namespace minigames {

// The boat race's drawings: the canoe from above (facing +y, the hull takes the seat colour) with
// its rower and paddle, the water, the banks, lane ropes, the finish and the decoration.
void RegisterBoatSprites(engine::SpriteLibrary& sprites);

}  // namespace minigames
