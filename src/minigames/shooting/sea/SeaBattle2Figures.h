#pragma once

#include "engine/core/GameObject.h"

namespace minigames {

class SeaBattle2GameController;
class CannonScript;

// The ship of a seat in the survivor bay, person or bot.
engine::GameObject* MakeSeatShip(int seat, bool bot);

// A shore cannon at `at`, its barrel toward `facing` degrees.
CannonScript* MakeShoreCannon(glm::vec2 at, float facing);

// A shell of a shore cannon (with `mine`, one that leaves a sea mine) and the mine itself.
engine::GameObject* MakeShell(bool mine);
engine::GameObject* MakeSeaMine();

// A shark or a passing ship that loops its path and only pushes what it meets.
engine::GameObject* MakePathFollower(bool shark, engine::Transform& path, glm::vec2 at);

}  // namespace minigames
