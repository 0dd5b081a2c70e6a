#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Objects.h"

namespace engine {
class GameObject;
}

namespace minigames {

// Layers of the rocket arena: rockets pass over pickups and each other, and the bots' sensors
// tell figures and pickups apart.
inline constexpr int kRocketFigureLayerBase = 10;  // + seat
inline constexpr int kRocketPickupLayer = 14;
inline constexpr int kRocketShotLayer = 15;

// A seat's figure, person or bot, with its knock-out holder, carried rocket and senses.
engine::GameObject* MakeRocketFigure(int seat, bool bot);

// The templates the figures, spawners and props create.
engine::Template FlyingRocketTemplate();
engine::Template RocketPickupTemplate();
engine::Template HealthPackTemplate();
engine::Template CrateTemplate(bool tnt, bool nitro);

// A sleeping mummy at the first of `path`'s points (its path is the rest of them, in order).
engine::GameObject* MakeMummy(const std::vector<glm::vec2>& path, int index);

}  // namespace minigames
