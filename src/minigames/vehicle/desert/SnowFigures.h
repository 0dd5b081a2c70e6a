#pragma once

#include "engine/core/GameObject.h"

namespace minigames {

// The snow round's stones: the field's freely rolling ones, and those a seat that is out launches
// (pushed all the time, steered by a person's stick, ringed in the seat's colour).
engine::GameObject* MakeFieldStone();
engine::GameObject* MakeSeatStone(int seat, bool bot);
// The puff a stone leaves when it vanishes at the far side.
engine::GameObject* MakeStonePuff();

// A spawner at the right edge of the field, switched off until the round switches it on.
engine::GameObject* MakeStoneSpawner(const char* name, engine::GameObject* (*stone)(), bool field);
engine::GameObject* MakeSeatStoneSpawner(int seat, bool bot);

}  // namespace minigames
