#pragma once

#include "engine/core/Objects.h"
#include "minigames/vehicle/tanks/TankMap.h"

namespace engine {
class GameObject;
}

namespace shell {
class RoundController;
}

namespace minigames {

// The seat's stored tank model, 1-based; a number outside the models (a damaged store) is model 1.
int TankModelOf(int seat);

// The tank of `seat` for `mode`, its round's controller and the shots, wreck and effects it makes.
engine::GameObject* MakeTank(int seat, TankMode mode, shell::RoundController& controller);

// The arena's templates.
engine::Template ShellTemplate();
engine::Template LaserTemplate();
engine::Template TurretShotTemplate();
engine::Template ExplosionTemplate(bool big);
engine::Template BoxTemplate();
engine::Template PlaneTemplate();
engine::Template SparkleTemplate();

}  // namespace minigames
