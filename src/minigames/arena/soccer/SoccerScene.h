#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The scenes "Soccer" (a grass pitch) and "Soccer2" (a beach pitch where the ball is taken through
// pick-up rings): the pitch with its goals and keepers, four players and their bots, the ball.
void BuildSoccerScene();
void BuildSoccer2Scene();

// The pitch inside its walls, goals included.
WorldRect SoccerPitch();

}  // namespace minigames
