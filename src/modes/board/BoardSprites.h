#pragma once

namespace engine {
class SpriteLibrary;
}

namespace modes {

// The board's drawings: the grounds, cells and their signs, pawns and hats, chest, cemetery.
void RegisterBoardSprites(engine::SpriteLibrary& sprites);

}  // namespace modes
