#pragma once

namespace engine {
class Engine;
}

namespace app {

// Everything a fresh engine needs before the game's scenes can be built: the sorting layers, the
// sprite drawings of every part of the game, and the scene list. Each game's drawings, and those
// of the scenes around the games (shop, board, standings, rewards, leaderboard), are made
// when a scene that shows them is built: a run that plays one round makes only what it draws.
void RegisterGameContent(engine::Engine& engine);

// Makes the drawings of the scenes around the games, if not made yet; their builders call it.
void RealizeMenuSideSprites();

}  // namespace app
