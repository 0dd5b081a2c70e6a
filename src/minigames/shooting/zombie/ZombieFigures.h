#pragma once

#include "engine/core/Objects.h"

namespace engine {
class GameObject;
}

namespace minigames {

inline constexpr int kZombieFigureLayerBase = 8;  // one layer per seat
inline constexpr int kZombieLayer = 14;

// What a zombie is: the one from a hole, the one a person goes on playing, or a caught bot's.
enum class ZombieKind { FromHole, Person, Bot };

// A seat's living figure with its vacuum (a bot faces along its right axis, a person along its up
// axis).
engine::GameObject* MakeZombieFigure(int seat, bool bot);
// A zombie; `seat` colours a caught seat's zombie and gives a person's zombie its stick.
engine::GameObject* MakeZombie(ZombieKind kind, int seat);
engine::GameObject* MakeGroundHole();
engine::GameObject* MakeCatchSmoke();

}  // namespace minigames
