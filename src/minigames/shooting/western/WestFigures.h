#pragma once

#include "engine/core/GameObject.h"

namespace minigames {

class WestGameController;

// The gunslinger of a seat, person or bot, standing at `angle` degrees on the walking circle and
// facing the centre.
engine::GameObject* MakeGunslinger(int seat, bool bot, WestGameController& controller, float angle);

// A bullet; only the ricocheting one of a volley makes the ricochet's spark and sound.
engine::GameObject* MakeWestBullet(bool ricochets);

// The physics layers of the round.
inline constexpr int kWestFigureLayerBase = 10;  // + seat
inline constexpr int kWestBulletLayer = 20;
inline constexpr int kWestPropLayer = 8;

}  // namespace minigames
