#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "shell/seats/Seats.h"

namespace engine {
class GameObject;
}

namespace shell {
class RoundController;
}

namespace minigames {

// A health bar by each seat's pill for the games whose figures have health: the controller's
// per-seat displays, switched on with the seats. Each bar's fill empties from the right as its
// horizontal scale goes from 1 to 0; the fills are returned in seat order.
std::array<engine::ObjectRef, shell::kSeats> BuildSeatHealthBars(shell::RoundController& controller,
                                                                 engine::GameObject* canvas);

}  // namespace minigames
