#pragma once

namespace engine {
class Engine;
}

namespace app {

// Everything a fresh engine needs before the game's scenes can be built: the sorting layers, the
// sprite drawings of every part of the game, and the scene list.
void RegisterGameContent(engine::Engine& engine);

}  // namespace app
