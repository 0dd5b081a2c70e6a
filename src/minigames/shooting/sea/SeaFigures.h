#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

namespace minigames {

// The sling cannon of a seat, person or bot, on the quay.
engine::GameObject* MakeSlingCannon(int seat, bool bot);

// A target ship of a seat's colour, named "ShipRed" ..., following its path.
engine::GameObject* MakeTargetShip(int seat);

// Effects both sea battles share: the splash of a ball that falls short, the blast of a hit and
// the sinking wreck.
engine::GameObject* MakeSeaSplash();
engine::GameObject* MakeSeaBlast();
engine::GameObject* MakeShipRuin();

// The physics layers of the sea battles.
inline constexpr int kSeaFigureLayerBase = 10;  // + seat
inline constexpr int kSeaBallLayer = 20;
inline constexpr int kSeaShipLayer = 16;
inline constexpr int kSeaFinishLayer = 17;
inline constexpr int kSeaMineLayer = 18;
inline constexpr int kSeaHazardLayer = 19;
inline constexpr int kSeaWallLayer = 8;

}  // namespace minigames
