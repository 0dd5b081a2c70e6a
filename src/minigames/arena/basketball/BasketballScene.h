#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The scenes "BasketBall" (zones worth 1, 2 and 3 by their distance from the hoop) and
// "BasketBall2" (layers of zones that take turns): the court, its hoop and parked cars, the
// players and their bots, the balls lying ready.
void BuildBasketBallScene();
void BuildBasketBall2Scene();

// The court inside its fence.
WorldRect BasketballCourt();

}  // namespace minigames
