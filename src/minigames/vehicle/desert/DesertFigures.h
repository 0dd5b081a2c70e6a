#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

namespace minigames {

class DesertGameController;

// The chick of a seat in the hot-potato or snow round: a person's (facing along its up axis) or
// a bot's (along its right axis, with steering and a sensor for the other players; in the snow
// a flight from the stones instead of a chase).
engine::GameObject* MakeDesertChick(int seat, bool bot, bool snow, DesertGameController& controller);

// What an exploded chick leaves: the burst with its bang, and a scorch mark on the ground.
engine::GameObject* MakeDesertExplosion();
engine::GameObject* MakeDesertScorch();
// A puff of snow where a struck chick stood.
engine::GameObject* MakeSnowPuff();

// An obstacle ("car": running into it stuns); `sprite` is its drawing.
engine::GameObject* MakeDesertObstacle(const char* sprite, glm::vec2 at, float radius);

// The physics layers of the two rounds.
inline constexpr int kChickLayerBase = 10;  // + seat
inline constexpr int kStoneLayer = 20;

}  // namespace minigames
