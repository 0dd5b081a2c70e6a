#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

namespace minigames {

class SnowBallGameController;

// A seat's snowball player (person or bot, both facing along the up axis) with its carried ball
// and the holder of its knock-down; bots roam between the points under `botPoints`.
engine::GameObject* MakeSnowBallPlayer(int seat, bool bot, SnowBallGameController& controller,
                                       engine::GameObject* botPoints);

// The templates the round copies: the flying ball, the player who falls away, and the snow bursts.
engine::Template FlyingBallTemplate();
engine::Template FallingFigureTemplate(int seat);
engine::Template SnowBurstTemplate(float size);

// The physics layers of the round.
inline constexpr int kSnowPlayerLayerBase = 10;  // + seat
inline constexpr int kCarriedBallLayer = 16;
inline constexpr int kFlyingBallLayer = 17;

}  // namespace minigames
