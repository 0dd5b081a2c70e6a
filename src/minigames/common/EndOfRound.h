#pragma once

namespace engine {
class GameObject;
}

namespace shell {
class RoundController;
}

namespace minigames {

// The end of every round: the quick game's and the modes' end panels, and the end-of-round hook
// that counts the finished round towards the player's level.
void AddEndOfRound(shell::RoundController& controller, engine::GameObject* canvas);

}  // namespace minigames
