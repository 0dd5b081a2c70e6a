#pragma once

#include <utility>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace minigames {

class BomberFloor;

// A hazard group's pattern: the tiles it covers as (column, row) from the floor's middle.
using HazardPattern = std::vector<std::pair<int, int>>;

// The floor with its tiles and the bots' safe-spot markers.
BomberFloor* MakeBomberFloor();
// A seat's figure (a bot faces along its right axis, a person along its up axis).
engine::GameObject* MakeBomberFigure(int seat, bool bot, glm::vec2 at);
// A group of warning cells on the tiles of `pattern`, and a blast for the "Explosion" pool.
engine::GameObject* MakeHazardGroup(const HazardPattern& pattern, engine::Ref<BomberFloor> floor);
engine::GameObject* MakeBomberBlast(engine::Ref<BomberFloor> floor);
engine::GameObject* MakeBomberScorch();

// The first group of every round, and the others.
HazardPattern FirstHazardPattern();
std::vector<HazardPattern> HazardPatterns();

}  // namespace minigames
