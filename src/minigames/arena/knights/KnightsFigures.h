#pragma once

#include "engine/core/GameObject.h"

namespace minigames {

class KnightsGameController;
class BallonsController;

// The knight of a seat: a person's (lance ahead along its up axis) or a bot's (along its right
// axis, with steering and a target sensor).
engine::GameObject* MakeKnight(int seat, bool bot, KnightsGameController& controller,
                               BallonsController& balloons);

// The pooled balloon of a seat (0-3), or the rainbow bonus balloon (seat -1).
engine::GameObject* MakeBalloon(int seat);

// The pooled smoke puff of a pop and the floating "+1" label.
engine::GameObject* MakeSmoke();
engine::GameObject* MakeScoreLabel();

// The physics layers of the round.
inline constexpr int kKnightLayerBase = 10;  // + seat
inline constexpr int kBalloonLayers[4] = {16, 17, 21, 22};
inline constexpr int kBonusLayer = 9;

// The balloon pools, one per seat.
inline constexpr const char* kBalloonPools[4] = {"BalloonRed", "BalloonBlue", "BalloonGreen",
                                                 "BalloonYellow"};

}  // namespace minigames
