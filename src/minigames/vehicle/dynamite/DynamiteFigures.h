#pragma once

#include "engine/core/GameObject.h"

namespace minigames {

class DesertLevel2Controller;

// The thrower of a seat (a person's or a bot's), standing at `at` and facing `facing` degrees.
engine::GameObject* MakeThrower(int seat, bool bot, DesertLevel2Controller& controller, glm::vec2 at,
                                float facing);

// The dynamite in flight, the spark where it is caught, and what an explosion leaves.
engine::GameObject* MakeFlyingDynamite();
engine::GameObject* MakeCatchSpark();
engine::GameObject* MakeThrowExplosion();
engine::GameObject* MakeThrowScorch();

inline constexpr int kThrowerLayerBase = 10;  // + seat

}  // namespace minigames
