#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

namespace shell {
class CameraShake;
}

namespace minigames {

class PoolGameController;
class PoolTrapScript;

// The physics layers of the UFOs, one per seat, so that a bot's sensor sees every UFO but its own.
inline constexpr int kUfoLayerBase = 20;  // + seat

// A seat's UFO with its ring, its light and its hit flash: a person's (facing its up axis) or a
// bot's (facing its right axis, with steering, a roaming unit and a sensor for the others).
engine::GameObject* MakeUfo(int seat, bool bot, PoolGameController& controller, shell::CameraShake& shake);

// A floor trap of the given size, dark until its group lights it.
PoolTrapScript* MakeTrap(glm::vec2 at, glm::vec2 size);

// The pooled sparks of a hit and the blast of a UFO that is out.
engine::GameObject* MakeSparks();
engine::GameObject* MakeBlast();

}  // namespace minigames
