#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

namespace minigames {

class SoccerGameController;

// The physics layers of the pitch.
inline constexpr int kSoccerPlayerLayer = 10;
inline constexpr int kSoccerBallLayer = 16;
inline constexpr int kSoccerCarriedLayer = 17;
inline constexpr int kSoccerKeeperLayer = 18;

// A seat's player on the first pitch or the second (level 2), person or bot, standing on `spot`
// and attacking the goal at `attacks`.
engine::GameObject* MakeSoccerPlayer(int seat, bool bot, bool level2, glm::vec3 spot, glm::vec3 attacks);

// A team's goalkeeper at its goal line; `red` keeps the red team's goal (at +x).
engine::GameObject* MakeGoalkeeper(bool red, glm::vec3 at);

// A free ball (the centre spot's, or a pooled kicked one) and the goal's star burst.
engine::GameObject* MakeFreeBall(bool level2);
engine::GameObject* MakeGoalStar();

}  // namespace minigames
