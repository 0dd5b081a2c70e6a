#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

namespace minigames {

// The physics layers of the court.
inline constexpr int kCourtPlayerLayer = 10;
inline constexpr int kCourtCarriedLayer = 12;
inline constexpr int kCourtCarLayer = 14;
inline constexpr int kCourtZoneLayer = 15;  // the scoring zones: only players read them
inline constexpr int kCourtHoopLayer = 16;

// A seat's player, person or bot, standing on `spot`.
engine::GameObject* MakeBasketballPlayer(int seat, bool bot, bool level2, glm::vec3 spot, glm::vec3 hoop);

// A ball of kind 1-3, lying at `at` (a pooled one waits for its throw).
engine::GameObject* MakeBasketball(int kind, bool level2, glm::vec3 at = glm::vec3(0.0f));

// A parked car with its alarm, and the spark of a ball on the second court's fence.
engine::GameObject* MakeParkedCar(glm::vec3 at, float angle, engine::GameObject* alarms);
engine::GameObject* MakeHitEffect();

}  // namespace minigames
