#pragma once

#include <glm/glm.hpp>

namespace minigames {

struct BumperSides;

// Where a seat's side of the square lies: the turn (degrees) that takes the bottom side, Red's,
// to the seat's side: Red bottom, Blue right, Yellow top, Green left.
float SideTurn(int seat);
// A point given as if on Red's side (x along the side, y up into the arena), turned to the seat's.
glm::vec2 OnSide(int seat, glm::vec2 local);

// The floor, the corner blocks, every side's goal line and (switched off) its wall, and the ball
// spawn points with their lamps (`lamps`: the light-ball arena), all wired into `sides`.
void BuildBumperArena(BumperSides& sides, bool lamps);

}  // namespace minigames
