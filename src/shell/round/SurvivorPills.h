#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "shell/seats/Seats.h"

namespace engine {
class GameObject;
}

namespace shell {

class LastSurvivorRound;

// The seats' pills of a survivor round: each seat in play shows its colour and a face, crossed
// out and dimmed once the seat has dropped out. They sit where a timed round shows its scores.
class SurvivorPills : public engine::Component {
public:
    engine::Ref<LastSurvivorRound> Round;
    std::array<engine::Ref<engine::Image>, kSeats> Pills;
    std::array<engine::ObjectRef, kSeats> Crosses;

    void Update() override;
};

// Builds the four pills hidden under the round's canvas as the round's per-seat displays, which
// the seat table switches on.
SurvivorPills* BuildSurvivorPills(engine::GameObject* canvas, LastSurvivorRound& round);

}  // namespace shell
