#pragma once

#include "engine/core/Objects.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace minigames {

class RaceGameController;

// The car of `seat`, a person's or a bot's, dressed in the seat's colour and hat; its model is
// picked from the seat's bought car when it starts. Bots follow the waypoints under `path`.
engine::GameObject* MakeRaceCar(int seat, bool bot, RaceGameController& controller, engine::Transform* path);

// What an eliminated car leaves behind.
engine::Template RaceExplosionTemplate();

}  // namespace minigames
