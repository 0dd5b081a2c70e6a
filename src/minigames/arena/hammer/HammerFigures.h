#pragma once

#include "engine/core/GameObject.h"

namespace minigames {

class MashroomSpawner;

// A seat's hammer player: a person's (facing along its up axis) or a bot's (along its right axis,
// with steering and a target sensor).
engine::GameObject* MakeHammerPlayer(int seat, bool bot);

// The pooled mushrooms (plain or gold), the blow's spark, the puff where a mushroom vanishes and
// the floating points of each mushroom kind.
engine::GameObject* MakeMushroom(bool gold, MashroomSpawner& spawner);
engine::GameObject* MakeHitEffect();
engine::GameObject* MakePuff();
engine::GameObject* MakePointsLabel(bool gold);

// The physics layers of the round.
inline constexpr int kHammerLayerBase = 10;  // + seat
inline constexpr int kMushroomLayer = 16;
inline constexpr int kHammerHeadLayer = 17;

// The floating-points pools, named by each mushroom's Tag.
inline constexpr const char* kPlainLabelPool = "TextPlain";
inline constexpr const char* kGoldLabelPool = "TextGold";

}  // namespace minigames
