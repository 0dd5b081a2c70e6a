#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace shell {

class AchievementsGroup;

// The 42 achievement cards in a scrolling list on the given screen; `updateCoins` refreshes
// whatever shows the coin totals after a reward is taken.
AchievementsGroup* BuildAchievementsScreen(engine::GameObject* screen, std::function<void()> updateCoins);

}  // namespace shell
